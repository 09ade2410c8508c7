-- Which marking the working mark of a label holds: "F" the personalised one, "R" the one of the last
-- batch statement issue. Switching markings keeps the user's own marks: while the working marks are
-- the personalised marking they are stored back into it before another marking replaces them.
ALTER TABLE MAESTROETIQUETAS ADD COLUMN MET_MARCACION VARCHAR(1) NOT NULL DEFAULT 'F';
