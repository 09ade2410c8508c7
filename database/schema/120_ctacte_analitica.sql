-- The listing copy of the analytic current-account query: one row per listed instalment
-- (LST_CTASCTES) and, with "Detalle de Imputaciones", one row per payment of its voucher
-- (LST_CTASCTESPG) under the instalment's sort key. The forms send every value as text, as the
-- grid shows it; List_CtaCteAna reads them back. Every station shares the two tables:
-- Baja_Lst_CtasCtes empties them whole, so the logical lock "LST_CTASCTES" keeps two listings apart.
CREATE TABLE LST_CTASCTES (
    LCC_CLAVE VARCHAR(60),
    LCC_FECHACBANTE VARCHAR(10),
    LCC_FECHADEUDA VARCHAR(10),
    LCC_AGRUPACION VARCHAR(20),
    LCC_TIPO VARCHAR(20),
    LCC_RESERVADO VARCHAR(100),
    LCC_COMPROBANTE VARCHAR(100),
    LCC_CUOTA VARCHAR(10),
    LCC_AFECTACION VARCHAR(1),
    LCC_DEBE VARCHAR(30),
    LCC_HABER VARCHAR(30),
    LCC_CANCELADA VARCHAR(1),
    LCC_SALDO VARCHAR(30)
);
CREATE INDEX LST_CTASCTES_CLAVE ON LST_CTASCTES (LCC_CLAVE);

CREATE TABLE LST_CTASCTESPG (
    LCP_CLAVE VARCHAR(60),
    LCP_NROPAGO VARCHAR(10),
    LCP_FECHAPAGO VARCHAR(10),
    LCP_TIPO VARCHAR(20),
    LCP_DENOMINACION VARCHAR(100),
    LCP_DOCUMENTO VARCHAR(60),
    LCP_CUOTA VARCHAR(10),
    LCP_IMPORTE VARCHAR(30)
);
CREATE INDEX LST_CTASCTESPG_CLAVE ON LST_CTASCTESPG (LCP_CLAVE);
