-- The payment order that paid a payment-order request: a request in state 5 names it (branch and
-- carátula), one payable again (state 3) names none (0 and 0).
ALTER TABLE IECARATULAS ADD COLUMN CAR_SUCURSALPAGO SMALLINT;
ALTER TABLE IECARATULAS ADD COLUMN CAR_CARATULAPAGO INTEGER;
