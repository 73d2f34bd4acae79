package Ada.Bar is end Ada.Bar;
