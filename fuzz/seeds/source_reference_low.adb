pragma Source_Reference (1, "orig.adb");
procedure Low is
begin
   X := 1
end Low;
