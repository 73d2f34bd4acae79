with A;
procedure M is begin null; end M;
