-- Electronic invoicing (WSFEv1): AFIP's id of each VAT condition, sent with every CAE request as
-- the receiver's condition (RG 5616); and the CAEs that AFIP gave and their vouchers' saves have
-- not stored yet.
ALTER TABLE CONDICIONIVA ADD COLUMN IVA_CODIGOAFIP SMALLINT;

-- A CAE is kept here, in a short transaction of its own, as soon as it arrives and before the
-- voucher's save begins; the save deletes the row inside its own transaction. A save that fails
-- or is interrupted leaves the row, and the next request of the same voucher on that workstation
-- takes this CAE instead of a new number: AFIP never authorises one voucher twice. The request
-- values (document as sent, date sent, total, currency) are what a later request is compared with.
-- A row without a CAE is a request sent whose answer never arrived: the workstation's next
-- request asks AFIP about that number before it asks for a new one.
CREATE TABLE WSFECAEPENDIENTES (
    WCP_CBTETIPO SMALLINT NOT NULL,
    WCP_PTOVTA SMALLINT NOT NULL,
    WCP_CBTENRO INTEGER NOT NULL,
    WCP_DOCTIPO SMALLINT NOT NULL,
    WCP_DOCNRO VARCHAR(20) NOT NULL,
    WCP_CBTEFCH VARCHAR(8) NOT NULL,
    WCP_IMPTOTAL NUMERIC(18,2) NOT NULL,
    WCP_MONID VARCHAR(3) NOT NULL,
    WCP_MONCOTIZ DOUBLE PRECISION NOT NULL,
    WCP_TIPOCOMPROBANTE VARCHAR(2) NOT NULL,
    WCP_CODIGOCOMPROBANTE VARCHAR(5) NOT NULL,
    WCP_LETRACOMPROBANTE VARCHAR(1) NOT NULL,
    WCP_NOMBREPC VARCHAR(50) NOT NULL,
    WCP_USUARIO VARCHAR(20) NOT NULL,
    WCP_FECHACOMPROBANTE DATE,
    WCP_CAE VARCHAR(14) NOT NULL,
    WCP_CAEFCHVTO DATE,
    WCP_AVISADO SMALLINT NOT NULL DEFAULT 0,
    WCP_FECHAALTA TIMESTAMP NOT NULL,
    -- By workstation: a request another station lost under the same number is that station's to settle.
    PRIMARY KEY (WCP_NOMBREPC, WCP_CBTETIPO, WCP_PTOVTA, WCP_CBTENRO)
);
