package A is end A;
