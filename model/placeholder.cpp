namespace { int unused; }
