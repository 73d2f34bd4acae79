pragma Source_Reference (2147483648);
procedure High is begin null; end High;
