-- The voucher-code settings and field mappings, the columns and indexes the journal-entry readers
-- need, the adjustment coefficients, and the operators' cash desks with their balances.

-- Voucher codes: 1 in TCC_DIFERENCIACAMBIO makes a foreign-currency voucher of the code generate
-- exchange differences when it is imputed; the table that holds the code's documents
-- ('IETERCEROSCOM' for vouchers of sundry third parties); the separator of a composed text ("-"
-- when null).
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_DIFERENCIACAMBIO SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_TCB_COM_TABLAMAESTRA VARCHAR(40);
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_TCB_COM_SEPARADOR VARCHAR(5);

-- Field mappings: how a text or a key is built from the columns of a source row of the context
-- table. Each row takes one source column (its type, the piece of a text: first character and
-- length, 0 = from the first / to the end) into a target type; type codes BYT, INT, LNG, TXT. The
-- rows of a key are taken in the order of their sequence, which is therefore part of the key.
CREATE TABLE IETCOMPROBTCODIGOMAE (
    TCA_TIPO VARCHAR(2) NOT NULL,
    TCA_CODIGO VARCHAR(5) NOT NULL,
    TCA_TABLACONTEXTO VARCHAR(40) NOT NULL,
    TCA_SECUENCIA SMALLINT NOT NULL,
    TCA_ORIGEN_CAMPO VARCHAR(40),
    TCA_ORIGEN_TIPOCAMPO VARCHAR(3),
    TCA_COMIENZODATO SMALLINT,
    TCA_LARGODATO SMALLINT,
    TCA_MAE_TIPOCAMPO VARCHAR(3),
    TCA_GETFORMATO VARCHAR(40),
    PRIMARY KEY (TCA_TIPO, TCA_CODIGO, TCA_TABLACONTEXTO, TCA_SECUENCIA)
);
-- Per entity type: row 1 gives the account's UEN, row 2 the account.
CREATE TABLE IETIPOSENTCMAE (
    TMA_TIPOENTIDAD SMALLINT NOT NULL,
    TMA_TABLACONTEXTO VARCHAR(40) NOT NULL,
    TMA_SECUENCIA SMALLINT NOT NULL,
    TMA_ORIGEN_CAMPO VARCHAR(40),
    TMA_ORIGEN_TIPOCAMPO VARCHAR(3),
    TMA_COMIENZODATO SMALLINT,
    TMA_LARGODATO SMALLINT,
    TMA_MAE_TIPOCAMPO VARCHAR(3),
    PRIMARY KEY (TMA_TIPOENTIDAD, TMA_TABLACONTEXTO, TMA_SECUENCIA)
);
CREATE TABLE IETCOMPROBTCODIGODIV (
    TCV_TIPO VARCHAR(2) NOT NULL,
    TCV_CODIGO VARCHAR(5) NOT NULL,
    TCV_TABLACONTEXTO VARCHAR(40) NOT NULL,
    TCV_SECUENCIA SMALLINT NOT NULL,
    TCV_ORIGEN_CAMPO VARCHAR(40),
    TCV_ORIGEN_TIPOCAMPO VARCHAR(3),
    TCV_COMIENZODATO SMALLINT,
    TCV_LARGODATO SMALLINT,
    TCV_MAE_TIPOCAMPO VARCHAR(3),
    PRIMARY KEY (TCV_TIPO, TCV_CODIGO, TCV_TABLACONTEXTO, TCV_SECUENCIA)
);

-- Carátulas: the journal entry of the document, and the pre-printed book's point of sale and number
-- of a receipt typed by hand (a number is used once among the live carátulas).
ALTER TABLE IECARATULAS ADD COLUMN CAR_ASIENTOINGRESO INTEGER;
ALTER TABLE IECARATULAS ADD COLUMN CAR_PUNTOVENTARECIBO SMALLINT;
ALTER TABLE IECARATULAS ADD COLUMN CAR_NUMERORECIBO INTEGER;
CREATE INDEX IECARATULAS_RECIBOMANUAL ON IECARATULAS (CAR_PUNTOVENTARECIBO, CAR_NUMERORECIBO);
-- Received vouchers: the journal entry that recorded them.
ALTER TABLE IETERCEROSCOM ADD COLUMN TCE_ASIENTOINGRESO INTEGER;

-- The journal: the entry of a voucher is found by its voucher code (then the movement key), and the
-- lines of an account through PorCuenta.
CREATE INDEX IECTBASIENTO_PORCOMPROBANTE ON IECTBASIENTO (ASE_TIPOCONCTACTE, ASE_CONCEPTOCTACTE);
CREATE INDEX IECTBASIENTODET_PORCUENTA ON IECTBASIENTODET (ASD_CUENTAFISICA, ASD_SUCURSAL, ASD_NUMEROASIENTOINT);

-- Adjustment coefficients of a closing, per month "yyyymm".
CREATE TABLE IECTBCOEFICIENTESAJUSTES (
    CAJ_FECHACIERRE DATE NOT NULL,
    CAJ_ANIOMES VARCHAR(6) NOT NULL,
    CAJ_COEFICIENTE NUMERIC(18,8),
    PRIMARY KEY (CAJ_FECHACIERRE, CAJ_ANIOMES)
);

-- Operators: the main cash desk, and the further cash desks an operator may use.
ALTER TABLE IEOPERADORES ADD COLUMN OPE_CAJA INTEGER;
CREATE TABLE IEOPERCAJAS (
    OCC_SUCURSAL SMALLINT NOT NULL,
    OCC_GRUPO SMALLINT NOT NULL,
    OCC_OPERADOR SMALLINT NOT NULL,
    OCC_CAJA INTEGER NOT NULL,
    PRIMARY KEY (OCC_SUCURSAL, OCC_GRUPO, OCC_OPERADOR, OCC_CAJA)
);

-- The dates on which a cash desk's balance was struck.
CREATE TABLE IECAJASSALDOS (
    CSA_SUCURSAL SMALLINT NOT NULL,
    CSA_CODIGO INTEGER NOT NULL,
    CSA_FECHA DATE NOT NULL,
    PRIMARY KEY (CSA_SUCURSAL, CSA_CODIGO, CSA_FECHA)
);

-- The closing check reads a document's audit rows by table and UEN, newest first; AUD_TABLA alone
-- would make it walk every UEN's rows of the document tables.
CREATE INDEX AUDITORIA_TABLAUEN ON AUDITORIA (AUD_TABLA, AUD_UEN, AUD_FECHA);
