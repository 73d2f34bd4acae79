with A;
with B;
procedure M is begin null; end M;
