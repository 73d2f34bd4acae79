pragma Page;
procedure P is
   pragma List (Off);
   X : Integer;
   pragma List (On);
   Y : Integer;
begin
   null;
end P;
