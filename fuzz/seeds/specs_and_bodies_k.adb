package body K is end K;
