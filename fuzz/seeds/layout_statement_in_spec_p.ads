package P is
   X : Integer;
null;
   Y : Integer;
end P;
