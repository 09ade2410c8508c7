-- The AFIP access tickets, shared by every workstation of the company: WSFE and WSCTG in the
-- general parameters, and one column for the three grain services in the settlement parameters.
--
-- The session file defines both tables in full before this one runs; they are created here only
-- when missing, with their key alone, for a database that holds the business tables without the
-- session ones.
CREATE TABLE IF NOT EXISTS PARAMETROSGRALES (
    PAR_REGISTRO SMALLINT NOT NULL PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS PARAMETROSLIQUIDACION (
    PAL_REGISTRO SMALLINT NOT NULL PRIMARY KEY
);

ALTER TABLE PARAMETROSGRALES ADD COLUMN PAR_TICKETACCESOWSFE TEXT;
ALTER TABLE PARAMETROSGRALES ADD COLUMN PAR_TICKETACCESOWSCTG TEXT;
ALTER TABLE PARAMETROSLIQUIDACION ADD COLUMN PAL_TICKETACCESOWS TEXT;
