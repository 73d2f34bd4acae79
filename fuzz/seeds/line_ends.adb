procedure Line_Ends is
beginnull;
null;end;
