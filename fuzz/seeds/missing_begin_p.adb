procedure P is
   X : Integer;
end P;
