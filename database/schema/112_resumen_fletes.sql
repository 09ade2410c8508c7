-- The freight statement: the replication columns of the freight voucher lines (their identification
-- orders a voucher's lines in the statement, as it does the account's own movements), and the
-- indexes its rows query reads them by: the lines of a carrier, and the lines of one freight voucher
-- (the open-voucher totals of "Excluir movimientos de vales cancelados").
ALTER TABLE IECTASCTESFL ADD COLUMN TRA_OPERACION VARCHAR(1);
ALTER TABLE IECTASCTESFL ADD COLUMN TRA_IDENTIFICACION INTEGER;
ALTER TABLE IECTASCTESFL ADD COLUMN TRA_SUCURSAL SMALLINT;
CREATE INDEX IECTASCTESFL_TRANSPORTISTA ON IECTASCTESFL (DFL_UENTRANSPORTISTA, DFL_CODIGOTRANSPORTISTA);
CREATE INDEX IECTASCTESFL_VALE ON IECTASCTESFL (DFL_ENTRADASALIDA, DFL_CODIGOUENVALE, DFL_NUMEROVALE);
