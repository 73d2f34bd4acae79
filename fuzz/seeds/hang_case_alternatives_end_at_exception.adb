procedure P is
begin
   case X is
      when 1 =>
null; exception
end P;
