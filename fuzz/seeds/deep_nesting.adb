procedure Deep is
   X : Integer := ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));
begin
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   if True then
   null;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
   end if;
end Deep;
