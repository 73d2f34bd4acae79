package body M is end M;
