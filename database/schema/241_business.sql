-- A withholding voucher given in a canje links itself to its grain voucher with the replication
-- columns (identification, operation, branch) its writer passes, as every replicated table has them.
ALTER TABLE COMPROBANTESENCANJE ADD COLUMN TRA_IDENTIFICACION INTEGER;
ALTER TABLE COMPROBANTESENCANJE ADD COLUMN TRA_OPERACION VARCHAR(1);
ALTER TABLE COMPROBANTESENCANJE ADD COLUMN TRA_SUCURSAL SMALLINT;
