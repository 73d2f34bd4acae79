package B is end B;
