-- The bank voucher: a bank's VAT condition, which a new bank voucher proposes, and the company bank
-- account a voucher was charged on (IEBANCOSCUENTA.BCT_CODIGOCTACTE, 20 characters), kept in the
-- voucher's current-account code.
ALTER TABLE IEBANCOS ADD COLUMN BCO_SITUACIONIVA SMALLINT;
--@postgresql ALTER TABLE IETERCEROSCOM ALTER COLUMN TCE_CODIGOCTACTE TYPE VARCHAR(20);
