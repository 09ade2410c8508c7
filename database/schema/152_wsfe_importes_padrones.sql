-- A kept CAE request with every amount it sent: AFIP's voucher under its number is taken as this
-- request's only when the net, VAT, other taxes, exempt and non-taxable amounts match too (a voucher
-- with the same total but another split is another voucher). Null on the rows kept before: those
-- are compared on their total alone.
ALTER TABLE WSFECAEPENDIENTES ADD COLUMN WCP_IMPTOTCONC NUMERIC(18,2);
ALTER TABLE WSFECAEPENDIENTES ADD COLUMN WCP_IMPNETO NUMERIC(18,2);
ALTER TABLE WSFECAEPENDIENTES ADD COLUMN WCP_IMPOPEX NUMERIC(18,2);
ALTER TABLE WSFECAEPENDIENTES ADD COLUMN WCP_IMPTRIB NUMERIC(18,2);
ALTER TABLE WSFECAEPENDIENTES ADD COLUMN WCP_IMPIVA NUMERIC(18,2);
-- Requests in doubt are settled by whichever workstation asks next on the point of sale and type.
CREATE INDEX WSFECAEPENDIENTES_TALONARIO ON WSFECAEPENDIENTES (WCP_CBTETIPO, WCP_PTOVTA, WCP_CBTENRO);

-- A tax roll kept in the roll database (behaviour option 137) is loaded into a staging copy there and
-- replaces the roll after the company transaction that updated the accounts from it. That
-- transaction writes this row; the replacement deletes it. A row left behind (the program ended
-- between the two) is a replacement still to do: the next import of the roll, or the next start of
-- the program, completes it before anything else, so that the roll and the accounts always agree.
CREATE TABLE PADRONESREEMPLAZOS (
    PRM_TABLA VARCHAR(30) NOT NULL PRIMARY KEY,
    PRM_BASE VARCHAR(128) NOT NULL,
    PRM_NOMBREPC VARCHAR(50) NOT NULL,
    PRM_FECHA TIMESTAMP NOT NULL
);
