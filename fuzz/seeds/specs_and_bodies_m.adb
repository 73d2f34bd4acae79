with P;
procedure M is begin P; end M;
