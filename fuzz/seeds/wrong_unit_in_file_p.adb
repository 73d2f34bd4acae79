with Ada.Foo;
procedure P is begin null; end P;
