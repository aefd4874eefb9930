{\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fnil\fcharset0 MS Sans Serif;}{\f1\fnil\fcharset0 Times New Roman;}}
\viewkind4\uc1\pard\plain\f1\fs24 <Current Date>\par
\pard\par
\pard <Business's Name>\par
\pard <Business's Address Line 1>\par
\pard <Business's Address Line 2>\par
\pard <Business's City>, <Business's State> <Business's Zip Code>\par
\pard\par
\pard\plain\f1\fs24\b Re: Your <Tax Year> business personal property return, Department ID <Department ID Number>\par
\pard\plain\f1\fs24\par
\pard Dear Client:\par
\pard\par
\pard Enclosed is your <Tax Year> business personal property return, prepared from the records you gave us. Please read it through before you sign it. If a figure is wrong or something is missing, call us and we will correct the return before it is filed.\par
\pard\par
\pard When you are satisfied that the return is complete, please:\par
\pard{\pntext\f0\'b7\tab}{\*\pn\pnlvlblt\pnf0\pnindent0{\pntxtb\'b7}}\fi-360\li360 sign and date the return where it is marked for your signature;\par
\pard{\pntext\f0\'b7\tab}{\*\pn\pnlvlblt\pnf0\pnindent0{\pntxtb\'b7}}\fi-360\li360 mail the signed return to the State Department of Assessments and Taxation in time for it to arrive by <Tax Due Date>;\par
\pard{\pntext\f0\'b7\tab}{\*\pn\pnlvlblt\pnf0\pnindent0{\pntxtb\'b7}}\fi-360\li360 keep the copy we marked for your files.\par
\pard\par
\pard We estimate your total assessment at <Total Assessment> and the county and town taxes on it at <Total Taxes Due>. The tax bills themselves will come from your county and town.\par
\pard\par
\pard If the return cannot be mailed in time, please tell us right away: with an extension it may be filed as late as <Tax Extension Date>, and we can prepare the request for you.\par
\pard\par
\pard Thank you for letting us prepare your return.\par
\pard\par
\pard Sincerely,\par
\pard\par
\pard\par
\pard <Preparer's Name>\par
\pard <Preparer's Company Name>\par
\pard <Preparer's Phone Number>\par
\pard <Preparer's Email Address>}

