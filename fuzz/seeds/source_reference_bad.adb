pragma Source_Reference (1000, "orig.adb");
procedure Bad is
begin
   X := 1
end Bad;
