procedure Q is begin null; end Q;
