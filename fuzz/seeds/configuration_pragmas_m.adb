with Greeting;
procedure M is begin null; end M;
