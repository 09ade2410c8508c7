-- The current-account closings: a closings row of entity "C" names the last day of the month it
-- closed (the branches under UEN 0, the central under its own UEN); the row's own date is the day
-- the closing was made, at most one per kind and day. The closings of a kind are read newest first
-- through IECIERRESIVA_UEN. The mailing labels (MAESTROETIQUETAS) have every column the closing's
-- mailing reset needs, and their key serves the completion's anti-join.
ALTER TABLE IECIERRESIVA ADD COLUMN CIV_FECHACIERREENTIDAD DATE;
