-- comments before the first unit belong to it
procedure Main is
begin
   null;
end Main;  -- this comment too
   with P;
   procedure Q is begin null; end Q;
