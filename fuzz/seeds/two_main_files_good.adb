procedure Good is
begin
   null;
end Good;
