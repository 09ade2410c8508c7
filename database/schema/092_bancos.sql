-- Cheques, chequebooks and the bank accounts' movements: the cheque documents and their transits
-- between cash desks, the chequebooks and the numbering of their formats, the clearing between two
-- places, the lines of bank transfers, the bank accounts of the accounts of the master, and the bank
-- reconciliation (the bank current account, the statement lines, the combined-reconciliation listing).

-- A chequebook format is a voucher code of type 'FC' whose generic columns hold: TCC_NUMERADOR the
-- UEN that uses it (0 or null: none), TCC_TOPENUMERADOR the bank, TCC_FORPREIMPRESO the bank account.
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_NUMERADOR INTEGER;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_TOPENUMERADOR INTEGER;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_FORPREIMPRESO VARCHAR(20);
-- A voucher book's description and its last printed number. The book of a format is the row of
-- TCO_TIPO 'FC' whose TCO_SUCURSAL is the format code: TCO_LETRA its cheque class ("0" normal, "1"
-- deferred), TCO_NUMEROINICIO the next cheque to number, TCO_NUMEROFINAL the chequebook's last.
ALTER TABLE IETCOMPROBSUC ADD COLUMN TCO_DESCRIPCION VARCHAR(30);
ALTER TABLE IETCOMPROBSUC ADD COLUMN TCO_NUMEROIMPRESO INTEGER;

-- The chequebooks of the company's bank accounts: a range of cheque numbers (digits held as text)
-- of one bank, its cheque class (0 normal, 1 deferred) and its format (BCQ_CAUT_FORMATO: an 'FC'
-- code, 0 or null for none, 32767 for an e-cheque chequebook). The ranges of one bank never overlap
-- within each kind; the readers of a cheque number compare them as numbers.
CREATE TABLE IEBANCOSCHEQUERAS (
    BCQ_CODIGOBANCO SMALLINT NOT NULL,
    BCQ_CODIGOCTACTE VARCHAR(20) NOT NULL,
    BCQ_DESDECHEQUE VARCHAR(20) NOT NULL,
    BCQ_HASTACHEQUE VARCHAR(20) NOT NULL,
    BCQ_CLASECHEQUE SMALLINT,
    BCQ_CAUT_FORMATO SMALLINT,
    PRIMARY KEY (BCQ_CODIGOBANCO, BCQ_DESDECHEQUE, BCQ_HASTACHEQUE)
);
CREATE INDEX IEBANCOSCHEQUERAS_CUENTA ON IEBANCOSCHEQUERAS (BCQ_CODIGOBANCO, BCQ_CODIGOCTACTE);

-- One row per cheque, e-cheque or card coupon: value class, issuing bank (its code as text) and
-- number. Origin 0 of third parties, 1 own; state 0 to 7 (1 in portfolio, 2 deposited, 3 rejected,
-- 4 regularised, 5 out, 6 annulled, 7 in transit). Each event of its life names the carátula that
-- made it: the entry (ING), the deposit (DEP), the exit (SAL), the rejection (REC) and the
-- regularisation (REG).
CREATE TABLE IEDOCUMENTOS (
    DOC_CLASEVALOR SMALLINT NOT NULL,
    DOC_EMISOR VARCHAR(10) NOT NULL,
    DOC_NUMERODOC VARCHAR(30) NOT NULL,
    DOC_ORIGENDOC SMALLINT,
    DOC_ESTADODOC SMALLINT,
    DOC_CODIGOCTACTE VARCHAR(30),
    DOC_CUIT VARCHAR(13),
    DOC_ING_SUCURSAL SMALLINT,
    DOC_ING_CARATULA INTEGER,
    DOC_ING_ENTREGADOPOR VARCHAR(60),
    DOC_DEP_SUCURSAL SMALLINT,
    DOC_DEP_CARATULA INTEGER,
    DOC_DEP_FECHA DATE,
    DOC_SAL_SUCURSAL SMALLINT,
    DOC_SAL_CARATULA INTEGER,
    DOC_SAL_FECHA DATE,
    DOC_REC_SUCURSAL SMALLINT,
    DOC_REC_CARATULA INTEGER,
    DOC_REG_SUCURSAL SMALLINT,
    DOC_REG_CARATULA INTEGER,
    PRIMARY KEY (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC)
);
-- The own cheques of a bank account.
CREATE INDEX IEDOCUMENTOS_CUENTA ON IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_CODIGOCTACTE);

-- The moves of a cheque between cash desks: kind 0 sent, 1 received; the value transfer's carátula
-- and date; numbered from 1 per cheque. The newest received transit tells which desk holds it.
CREATE TABLE IEDOCUMENTOSTRA (
    DOT_CLASEVALOR SMALLINT NOT NULL,
    DOT_EMISOR VARCHAR(10) NOT NULL,
    DOT_NUMERODOC VARCHAR(30) NOT NULL,
    DOT_NROTRANSITO SMALLINT NOT NULL,
    DOT_TIPOTRANSITO SMALLINT,
    DOT_TRA_SUCURSAL SMALLINT,
    DOT_TRA_CARATULA INTEGER,
    DOT_TRA_FECHA DATE,
    PRIMARY KEY (DOT_CLASEVALOR, DOT_EMISOR, DOT_NUMERODOC, DOT_NROTRANSITO)
);
CREATE INDEX IEDOCUMENTOSTRA_TIPO ON IEDOCUMENTOSTRA (DOT_CLASEVALOR, DOT_EMISOR, DOT_NUMERODOC,
    DOT_TIPOTRANSITO, DOT_TRA_FECHA);

-- The clearing of a bank's cheques from one postal code to another.
CREATE TABLE IEBANCOSCLEARING (
    BCG_CODIGOBANCO SMALLINT NOT NULL,
    BCG_CODIGOPOSTAL SMALLINT NOT NULL,
    BCG_CODIGOPOSTALDESTINO SMALLINT NOT NULL,
    BCG_CLEARING SMALLINT,
    PRIMARY KEY (BCG_CODIGOBANCO, BCG_CODIGOPOSTAL, BCG_CODIGOPOSTALDESTINO)
);

-- The lines of bank transfers, each tied to a value line of a carátula (branch, carátula, line,
-- direction), with its state and the branch and number of the transfer that generated it.
CREATE TABLE IEBANCOSTRANSFERENCIASDET (
    BTD_SUCURSALGENERACION SMALLINT NOT NULL,
    BTD_NROTRANSFERENCIA INTEGER NOT NULL,
    BTD_VAL_SUCURSAL SMALLINT NOT NULL,
    BTD_VAL_CARATULA INTEGER NOT NULL,
    BTD_VAL_NROLINEA SMALLINT NOT NULL,
    BTD_VAL_VALORINGEGR SMALLINT NOT NULL,
    BTD_ESTADO SMALLINT,
    PRIMARY KEY (BTD_SUCURSALGENERACION, BTD_NROTRANSFERENCIA, BTD_VAL_SUCURSAL, BTD_VAL_CARATULA,
        BTD_VAL_VALORINGEGR, BTD_VAL_NROLINEA)
);
CREATE INDEX IEBANCOSTRANSFERENCIASDET_VALOR ON IEBANCOSTRANSFERENCIASDET (BTD_VAL_SUCURSAL,
    BTD_VAL_CARATULA);

-- The bank accounts of an account of the master (the account's UEN and code, an item number):
-- bank, account number at the bank, CBU. The account master's forms complete the row.
CREATE TABLE MAESTROCUENTASCTASBANCARIAS (
    MCB_CODIGOUEN SMALLINT NOT NULL,
    MCB_CODIGOMAE INTEGER NOT NULL,
    MCB_ITEM INTEGER NOT NULL,
    MCB_CUENTAENBANCO INTEGER,
    MCB_NUMEROCUENTA VARCHAR(30),
    MCB_CBU VARCHAR(22),
    PRIMARY KEY (MCB_CODIGOUEN, MCB_CODIGOMAE, MCB_ITEM)
);

-- The movements of the company's bank accounts. Key: bank, account, date, the voucher that made it
-- (concept type and concept, such as "MB" "BDTER"), the movement key (the document number, perhaps
-- followed by a suffix "-C:...") and the division. The reconciliation (DEU_CONC_): its kind (0 or
-- null none, 1 with a statement line, 2 and 3 with another movement of the account), the statement,
-- the counterpart movement, the reconciliation date and the UEN that recorded it.
CREATE TABLE IEBANCOSCTACTE (
    DEU_CODIGOBANCO SMALLINT NOT NULL,
    DEU_CODIGOCTACTE VARCHAR(20) NOT NULL,
    DEU_FECHAMOVIMIENTO DATE NOT NULL,
    DEU_TIPOCONCTACTE VARCHAR(2) NOT NULL,
    DEU_CONCEPTOCTACTE VARCHAR(5) NOT NULL,
    DEU_CLAVEMOVIMIENTO VARCHAR(40) NOT NULL,
    DEU_DIVISMOVIMIENTO VARCHAR(5) NOT NULL,
    DEU_IMPORTEMONEDA NUMERIC(18,4),
    DEU_AFECTACION VARCHAR(1),
    DEU_CONC_TIPO SMALLINT,
    DEU_CONC_NRORESUMEN INTEGER,
    DEU_CONC_CODIGOCTACTE VARCHAR(20),
    DEU_CONC_FECHAMOVIMIENTO DATE,
    DEU_CONC_TIPOCONCTACTE VARCHAR(2),
    DEU_CONC_CONCEPTOCTACTE VARCHAR(5),
    DEU_CONC_CLAVEMOVIMIENTO VARCHAR(40),
    DEU_CONC_DIVISMOVIMIENTO VARCHAR(5),
    DEU_CONC_FECHA DATE,
    DEU_CONC_UEN SMALLINT,
    PRIMARY KEY (DEU_CODIGOBANCO, DEU_CODIGOCTACTE, DEU_FECHAMOVIMIENTO, DEU_TIPOCONCTACTE,
        DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO)
);
-- The test that refuses a movement entered twice (its key is compared in part, so the index stops
-- at the concept), and the movements reconciled with a statement.
CREATE INDEX IEBANCOSCTACTE_CONCEPTO ON IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE,
    DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE);
CREATE INDEX IEBANCOSCTACTE_RESUMEN ON IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE,
    DEU_CONC_NRORESUMEN);

-- The lines of the banks' statements (statement numbers are the company's, one series for all
-- accounts); BRD_CLAVEMOVIMIENTO is the line's key, a whole number of up to 12 characters. The
-- reconciliation (BRD_CONC_): its kind (0 none) and the bank movement the line is reconciled with,
-- the reconciliation date and the UEN that recorded it.
CREATE TABLE IEBANCOSRESUMENESDET (
    BRD_NRORESUMEN INTEGER NOT NULL,
    BRD_CLAVEMOVIMIENTO VARCHAR(12) NOT NULL,
    BRD_CODIGOBANCO SMALLINT NOT NULL,
    BRD_CODIGOCTACTE VARCHAR(20) NOT NULL,
    BRD_IMPORTEMONEDA NUMERIC(18,4),
    BRD_AFECTACION VARCHAR(1),
    BRD_CONC_TIPO SMALLINT NOT NULL DEFAULT 0,
    BRD_CONC_CODIGOCTACTE VARCHAR(20),
    BRD_CONC_FECHAMOVIMIENTO DATE,
    BRD_CONC_TIPOCONCTACTE VARCHAR(2),
    BRD_CONC_CONCEPTOCTACTE VARCHAR(5),
    BRD_CONC_CLAVEMOVIMIENTO VARCHAR(40),
    BRD_CONC_DIVISMOVIMIENTO VARCHAR(5),
    BRD_CONC_FECHA DATE,
    BRD_CONC_UEN SMALLINT,
    PRIMARY KEY (BRD_NRORESUMEN, BRD_CLAVEMOVIMIENTO)
);
CREATE INDEX IEBANCOSRESUMENESDET_CUENTA ON IEBANCOSRESUMENESDET (BRD_CODIGOBANCO, BRD_CODIGOCTACTE,
    BRD_NRORESUMEN);

-- The combined-reconciliation listing: the rows a report reads, under the key of the listing (the
-- workstation that asked for it); Baja_Lst_ConciliacionCombinada removes one listing.
CREATE TABLE LST_CONCILIACIONCOMBINADA (
    LCC_CLAVE VARCHAR(50) NOT NULL,
    LCC_RENGLON INTEGER NOT NULL,
    LCC_CODIGOBANCO SMALLINT,
    LCC_CODIGOCTACTE VARCHAR(20),
    LCC_NRORESUMEN INTEGER,
    LCC_CLAVERESUMEN VARCHAR(12),
    LCC_FECHAMOVIMIENTO DATE,
    LCC_TIPOCONCTACTE VARCHAR(2),
    LCC_CONCEPTOCTACTE VARCHAR(5),
    LCC_CLAVEMOVIMIENTO VARCHAR(40),
    LCC_DIVISMOVIMIENTO VARCHAR(5),
    LCC_IMPORTEMONEDA NUMERIC(18,4),
    LCC_AFECTACION VARCHAR(1),
    PRIMARY KEY (LCC_CLAVE, LCC_RENGLON)
);
