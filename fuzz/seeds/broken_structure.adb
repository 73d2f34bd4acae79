procedure Broken is
   X : Integer := 1
begin
   if X = 1
      null;
   end loop;
   case X
   when 1 => null
   end;
end Brokn;
