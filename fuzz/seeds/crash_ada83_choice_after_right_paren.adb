procedure P is
begin
   case X is
      when A = B) => null;
   end case;
end P;
