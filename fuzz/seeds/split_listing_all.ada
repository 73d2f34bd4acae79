package P is
   X : Integer;
end P;
package body P is
begin
   X := 1;
end P;  -- ends P

procedure Main is
begin
   null;
end Main;
