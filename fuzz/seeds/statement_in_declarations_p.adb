procedure P is
begin
   declare
      Y : Integer;
      Y := 1;
   begin
      null;
   end;
end P;
