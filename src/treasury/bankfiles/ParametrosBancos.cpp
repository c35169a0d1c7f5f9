/*
 * Keeps the parameters of each bank tab as fixed columns in a row of text, together with the help
 * shown for the tab. Pestanias gives the layout: for each tab a caption, a key, its value combos
 * and the columns its controls occupy. Leo cuts one field out of a row and Escribo lays new fields
 * over a stored one, both counting columns from 1 as the layout does. CodigosValorCheque builds
 * its list of value codes from coded rows, and Ayuda assembles its text from the shared phrases
 * below. The phrases and the layout are constants, so nothing here changes between calls.
 */
#include "ParametrosBancos.h"

#include "Recordset.h"
#include "TablasFilas.h"

namespace ParametrosBancos {

namespace {

// The name goes through QLatin1String byte by byte, so it has to be plain ASCII; an accented
// letter in a UTF-8 source would not match the control. The column counts from 1.
Posicion texto(const char *control, int posicion, int ancho)
{
    return {QLatin1String(control), posicion, ancho, Dato::Texto};
}

// The width is fixed at two, the length of the codes that CodigosValorCheque cuts from the key.
// For example valor(10, 38) ties COMValor10 to columns 38 and 39.
Posicion valor(int indice, int posicion)
{
    return {QStringLiteral("COMValor%1").arg(indice), posicion, 2, Dato::Valor};
}

// A field of one character: a check box, an option group or a spin's figure.
Posicion caracter(const char *control, int posicion, Dato dato)
{
    return {QLatin1String(control), posicion, 1, dato};
}

// The default serves the ordinary check boxes; DataNet passes CasillaSN for its own, so the kind
// travels with the column and not with the name of the control.
Posicion casilla(const char *control, int posicion, Dato dato = Dato::Casilla)
{
    return caracter(control, posicion, dato);
}

// The account sits in columns 41 to 52 whatever the tab, so a field added to a layout has to stay
// clear of that stretch. In the tabs that store more after it, the next field starts at 54 or
// later.
Posicion cuenta(int pestania)
{
    return {QStringLiteral("TXTCuenta%1").arg(pestania), 41, 12, Dato::Texto};
}

// The opening every tab's help starts with; the last two tabs have its short form.
const QStringList kApertura{
    QStringLiteral("Complete los datos que se indican en la pantalla. Los que están"),
    QStringLiteral("ubicados sobre la línea definen los valores que se desean enviar"),
    QStringLiteral("al banco, los que están bajo la línea corresponden a información"),
    QStringLiteral("necesaria para la operatoria con el banco, consulte con el mismo"),
    QStringLiteral("para mas detalles."),
    QString()};
// Both openings end in an empty string, so the lines that a case of Ayuda appends start after a
// blank one.
const QStringList kAperturaCorta{
    QStringLiteral("Complete los datos que se indican en la pantalla. Los que están"),
    QStringLiteral("ubicados sobre la línea definen los valores que se desean enviar"),
    QStringLiteral("al banco."), QString()};
// Split in two because AbnAmro takes just the first line and finishes the sentence with its single
// option.
const QStringList kFormas{
    QStringLiteral("Se deberá definir en el campo Forma de Pago del proveedor"),
    QStringLiteral("alguna de las siguientes opciones:")};
// Objects at namespace level are initialised in their order of definition within a file, so
// kFormas has to stay above this list, which copies its two lines.
const QStringList kFormasComunes{kFormas[0], kFormas[1],
                                 QStringLiteral("  CB (Retira en Casa Central del Banco)"),
                                 QStringLiteral("  SB (Retira en Sucursal del Banco)"),
                                 QStringLiteral("  AC (Acreditación en Cuenta mismo Banco)")};
// Kept out of kFormasComunes because Citibank uses those common lines without offering AB; the
// other cases that use them append this one.
const QString kOtroBanco = QStringLiteral("  AB (Acreditación en Cuenta otro Banco)");
// This line and the next two repeat the wording inside kFormasComunes, for the tabs that offer
// some of the options or list them in another order. A change of wording has to be made in both
// places.
const QString kCasaCentral = QStringLiteral("  CB (Retira en Casa Central del Banco)");
const QString kSucursal = QStringLiteral("  SB (Retira en Sucursal del Banco)");
const QString kMismoBanco = QStringLiteral("  AC (Acreditación en Cuenta mismo Banco)");
// The sentence is left open: the line a case puts after this one must say what to enter, such as a
// CBU, an account or a branch.
const QString kEnElCampo =
    QStringLiteral("En el campo Cuenta o Sucursal del proveedor deberá ingresarce");
// Completes kEnElCampo, so it goes directly after it.
const QStringList kCbuAB{QStringLiteral("la CBU para el caso de haber seleccionado AB en el campo"),
                         QStringLiteral("Forma de Pago.")};
// Also an open sentence; MassPayment and DataNet continue it with a line that begins with the rest
// of the field's name.
const QString kCuentaAC =
    QStringLiteral("Para el caso de haber seleccionado AC en el campo Cuenta");
// The text runs on into a line that starts with "destinataria", which Citibank and MassPayment
// each supply with their own ending.
const QStringList kSucursalSB{
    QStringLiteral("Para el caso de haber seleccionado SB o CB en el campo"),
    QStringLiteral("Cuenta o Sucursal se deberá definir la sucursal bancaria")};

} // namespace

// An entry's place is the tab's index and has to agree with the number given to cuenta(): Galicia
// is the ninth entry, index 8, and uses TXTCuenta8. The two integers are the COMValor indexes of
// the tab's value combos, with -1 where it has one combo instead of two, as in Itau, DataNet, SNP
// and Credicoop.
const std::array<Pestania, kPestanias> &Pestanias()
{
    // Within a tab the columns must not overlap, and some fields touch: in Mass Payment
    // TXTNroCliente0 fills 1 to 34 and a value code starts at 35, so widening the first would
    // overwrite the second. The furthest field ends at column 90, inside the 100 that Escribo
    // guarantees. Francés lists TXTCodCliente and TXTNroCliente8 twice, at different columns, so
    // code that looks an entry up by control name must expect two.
    static const std::array<Pestania, kPestanias> p{{
        {QStringLiteral("Standard &Bank"),
         QStringLiteral("TBOS101"),
         0,
         1,
         {texto("TXTNroLista", 17, 8), valor(0, 35), valor(1, 38), cuenta(0)}},
        {QStringLiteral("Banco &Río"),
         QStringLiteral("TRIO101"),
         2,
         9,
         {texto("TXTTipoCta0", 1, 1), texto("TXTSucursal1", 13, 3), texto("TXTNroCliente1", 17, 7),
          texto("TXTCliente1", 25, 5), valor(2, 35), valor(9, 38), cuenta(1)}},
        {QStringLiteral("&HSBC"),
         QStringLiteral("TBNL101"),
         3,
         4,
         {casilla("CHKChequeCruzado", 1), casilla("CHKChequeOrden", 2),
          texto("TXTCuentaBco0", 5, 10), valor(3, 35), valor(4, 38), cuenta(2)}},
        {QStringLiteral("AB&N-AMRO"),
         QStringLiteral("TABN101"),
         5,
         6,
         {texto("TXTSucursal2", 1, 6), valor(5, 35), valor(6, 38), cuenta(3)}},
        {QStringLiteral("Ci&tibank"),
         QStringLiteral("TCIT101"),
         7,
         8,
         {texto("TXTNroCliente2", 17, 10), valor(7, 35), valor(8, 38), cuenta(4)}},
        {QStringLiteral("&ITAU"),
         QStringLiteral("TITA101"),
         -1,
         10,
         {texto("TXTArchivo", 1, 8), texto("TXTNroCliente3", 17, 11),
          caracter("SPNFirmantes", 29, Dato::Giro), texto("TXTCodFirmante0", 30, 1),
          texto("TXTCodFirmante1", 31, 1), texto("TXTCodFirmante2", 32, 1), valor(10, 38),
          cuenta(5)}},
        {QStringLiteral("&Mass Payment"),
         QStringLiteral("TMPA101"),
         11,
         12,
         {texto("TXTNroCliente0", 1, 34), valor(11, 35), valor(12, 38), cuenta(6),
          texto("TXTNroCliente4", 54, 10), texto("TXTFirmante", 65, 20),
          texto("TXTNroCliente5", 86, 4)}},
        {QStringLiteral("&DataNet"),
         QStringLiteral("DNPA101"),
         13,
         -1,
         {texto("TXTNroCliente7", 1, 17), valor(13, 32), texto("TXTTipoCuenta", 35, 2),
          texto("TXTCtaDatanet", 38, 2), cuenta(7), texto("TXTSucursal7", 54, 3),
          casilla("CHKLoteConsolidado", 65, Dato::CasillaSN)}},
        {QStringLiteral("&Galicia"),
         QStringLiteral("TBGA101"),
         14,
         15,
         {texto("TXTNroCliente6", 1, 14), casilla("CHKGaliciaOffice", 20),
          texto("TXTEmpresa", 21, 2), caracter("OPTCondCheque", 25, Dato::Opcion), valor(14, 32),
          valor(15, 35), cuenta(8), texto("TXTEmpresaTB", 55, 6), texto("TXTCBU0", 65, 26)}},
        // The BBVA CASH service keeps its longer client code and account at 55 and 75 as well;
        // the window writes those blank for the other services.
        {QStringLiteral("BBVA &Francés"),
         QStringLiteral("TFRA101"),
         16,
         17,
         {texto("TXTCodCliente", 1, 5), texto("TXTSucursal0", 7, 4),
          caracter("OPTTipo", 12, Dato::Opcion), texto("TXTNroCliente8", 17, 10),
          texto("TXTDigitoCta0", 28, 2), texto("TXTTipoCtaCBU", 31, 2), valor(16, 35),
          valor(17, 38), cuenta(9), texto("TXTCodCliente", 55, 16),
          texto("TXTNroCliente8", 75, 16)}},
        {QStringLiteral("&Patagonia"),
         QStringLiteral("TBPA101"),
         18,
         19,
         {texto("TXTSucursal3", 1, 7), casilla("CHKPedirRecibo", 10), casilla("CHKNoALaOrden", 11),
          casilla("CHKAdjuntos", 12), texto("TXTNroCliente9", 17, 7), texto("TXTSucursal5", 26, 3),
          valor(18, 35), valor(19, 38), cuenta(10)}},
        {QStringLiteral("&S.N.P."),
         QStringLiteral("TSNP101"),
         20,
         -1,
         {texto("TXTCuentaBco10", 1, 12), texto("TXTNroCliente10", 17, 6), valor(20, 35),
          cuenta(11), texto("TXTCBU1", 65, 26)}},
        {QStringLiteral("&Mariva"),
         QStringLiteral("TMAR101"),
         21,
         22,
         {texto("TXTTipoCta1", 1, 1), texto("TXTSucursal4", 13, 4), texto("TXTNroCliente11", 17, 7),
          texto("TXTDigitoCta1", 28, 1), valor(21, 35), valor(22, 38), cuenta(12)}},
        {QStringLiteral("Credicoop"),
         QStringLiteral("TCRE101"),
         23,
         -1,
         {valor(23, 35), cuenta(13)}},
        {QStringLiteral("Banco Río &PIRyP"),
         QStringLiteral("TPIR101"),
         24,
         25,
         {valor(24, 35), valor(25, 38), cuenta(14)}},
    }};
    // The table is built on the first call and lives until the program ends, so callers may hold
    // on to the reference.
    return p;
}

// Swaps the last two characters of the key for 03, so TBOS101 gives TBOS103. The key needs at
// least two characters for the swap to make sense.
QString ClaveRuta(const QString &clave)
{
    return clave.left(clave.size() - 2) + QStringLiteral("03");
}

// Column 35 with width 2 reads string indexes 34 and 35. A row that ends before the field gives an
// empty string, and one that ends inside it gives the part present. Blanks are trimmed on both
// sides, so leading spaces of a stored value do not come back.
QString Leo(const QString &fila, int posicion, int ancho)
{
    return fila.mid(posicion - 1, ancho).trimmed();
}

// Columns that no field covers keep what the stored row had, which lets a caller update part of a
// row. When two fields overlap, the later one in the list wins.
QString Escribo(const QString &guardada, const std::vector<std::pair<Posicion, QString>> &campos)
{
    // Pads a short or empty row to 100 columns; a longer one is left at its own length, not cut.
    QString fila = guardada.leftJustified(100, QLatin1Char(' '));
    for (const auto &[p, texto] : campos) {
        // Makes room for a field that ends past the row: column 99 with width 4 needs 102
        // characters. QString::replace does nothing when its start lies beyond the end, so without
        // this such a field would be lost.
        if (fila.size() < p.posicion - 1 + p.ancho)
            fila = fila.leftJustified(p.posicion - 1 + p.ancho, QLatin1Char(' '));
        // The text is padded or cut to exactly the field's width, so the columns after it do not
        // shift. With width 3, "7" is stored with two blanks behind it and "12345" as "123"; an
        // empty text blanks the field.
        fila.replace(p.posicion - 1, p.ancho, texto.leftJustified(p.ancho, QLatin1Char(' '), true));
    }
    return fila;
}

// Fills with zeros on the left and then keeps the rightmost characters, so a text that is too long
// loses its beginning: "42" at width 6 gives "000042", "1234567" at width 4 gives "4567". An empty
// text gives all zeros. Nothing checks for digits, so "AB" at width 4 gives "00AB".
QString Ceros(const QString &texto, int ancho)
{
    return texto.trimmed().rightJustified(ancho, QLatin1Char('0')).right(ancho);
}

// Each item is the code, a semicolon and the name, in the order in which the rows arrive.
QStringList CodigosValorCheque()
{
    QStringList codigos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI341"));
    // The advance is in the loop header, so the continue below still moves on to the next row.
    for (; !rst.Eof(); rst.MoveNext()) {
        // Pads to 51 characters because the tests below reach index 50, and QString::at must not
        // be asked for an index past the end. A short row thus reads as blanks and is passed over.
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(51);
        const QString kind = f.mid(45, 2).trimmed();
        // Indexes count from 0 here, unlike the columns of the layouts. A row stays if it has P at
        // 15, C at 17, BD or CH at 45, and anything but 2 at 50, a blank included. The comparisons
        // are case-sensitive.
        if (f.at(15) != QLatin1Char('P') || f.at(17) != QLatin1Char('C') ||
            (kind != QLatin1String("BD") && kind != QLatin1String("CH")) ||
            f.at(50) == QLatin1Char('2'))
            continue;
        // Skips the first five characters of the key, as many as SI341 has, and takes the next two
        // as the code. A key SI34105 whose text starts with "CHEQUE" gives "05;CHEQUE".
        codigos << rst.Texto(QStringLiteral("CLAVE")).mid(5, 2) + QLatin1Char(';') +
                       f.left(15).trimmed();
    }
    // Empty when no row passes the tests.
    return codigos;
}

// Returns the help as separate lines. Adding lists makes a new one, so the shared phrases stay
// intact from call to call. The second argument matters just for Francés.
QStringList Ayuda(int pestania, const QString &tipoFrances)
{
    // Exactly "1" selects the first wording; any other text, an empty one included, selects the
    // second.
    const bool siete = tipoFrances == QLatin1String("1");
    switch (pestania) {
    case StandardBank:
        return kApertura + kFormasComunes +
               QStringList{kOtroBanco,
                           kEnElCampo,
                           QStringLiteral("la CBU para el caso de haber seleccionado AB."),
                           QStringLiteral("Para el caso de haber seleccionado AC el campo Cuenta "
                                          "o Sucursal"),
                           QStringLiteral("tendrá la siguiente estructura:"),
                           QStringLiteral("  1er CARACTER D(DOLARES), P(PESOS)"),
                           QStringLiteral("  2do CARACTER TIPO DE CUENTA CAJA DE AHORRO, ETC."),
                           QStringLiteral("  3ro EN ADELANTE EL NUMERO DE CUENTA"),
                           QStringLiteral("Cuentas ALTAMIRA:"),
                           QStringLiteral("  1er CARACTER A(Altamira)"),
                           QStringLiteral("  2do EN ADELANTE EL NUMERO DE CUENTA"),
                           QStringLiteral("Para los otros casos el campo Cuenta dejarlo en "
                                          "blanco.")};
    // The options are listed one by one instead of through kFormasComunes, since CO goes between
    // CB and SB and AC is not offered.
    case Rio:
        return kApertura + kFormas +
               QStringList{kCasaCentral,
                           QStringLiteral("  CO (Retira en Sucursal de Correo Privado)"),
                           kSucursal,
                           QStringLiteral("  SC (Retira en la empresa)"),
                           QStringLiteral("En el campo campo Cuenta o Sucursal del proveedor "
                                          "deberá"),
                           QStringLiteral("ingresarce la sucursal de OCA para el caso de haber"),
                           QStringLiteral("seleccionado CO en el campo Forma de Pago, el mismo"),
                           QStringLiteral("deberá tener una longitud de 3(tres) caracteres,"),
                           QStringLiteral("consultar con el banco los valores posibles.")};
    // The two tabs share everything but the ending, which is added after the common list is built.
    case HSBC:
    case Patagonia: {
        QStringList l =
            kApertura + kFormasComunes +
            QStringList{kOtroBanco,
                        QStringLiteral("En el campo campo Cuenta o Sucursal del proveedor deberá"),
                        QStringLiteral("ingresarce la sucursal del Banco para el caso de haber"),
                        QStringLiteral("seleccionado CB o SB en el campo Forma de Pago, el mismo"),
                        QStringLiteral("deberá tener una longitud de 3(tres) caracteres,consultar"),
                        QStringLiteral("con el banco los valores posibles."),
                        QStringLiteral("Para el caso de haber seleccionado AC o AB en el campo "
                                       "Cuenta")};
        // The shared part stops in mid-sentence, so both branches have to begin with the rest of
        // the field's name. HSBC asks for the account type before the CBU; Patagonia takes an
        // account number or a CBU.
        if (pestania == HSBC)
            l << QStringLiteral("o Sucursal se deberá ingresar el Tipo de Cuenta (2 digitos) mas "
                                "la CBU.");
        else
            l << QStringLiteral("o Sucursal se deberá ingresar el numero de cuenta bancaria")
              << QStringLiteral("o la CBU.");
        return l;
    }
    // There is one option here, so the help spends its lines on the date format and the tab
    // delimiter needed for the upload.
    case AbnAmro:
        return kApertura +
               QStringList{QStringLiteral("En la computadora donde se hara el Upload configurar la "
                                          "fecha"),
                           QStringLiteral("con el formato DD/MM/AAAA, el delimitador de campos es "
                                          "el"),
                           QStringLiteral("tabulador (Tab), consultar con el banco."),
                           QString(),
                           kFormas[0],
                           QStringLiteral("la opción SB (Retira en Sucursal del Banco), el campo"),
                           QStringLiteral("Cuenta o Sucursal del proveedor no es utilizado.")};
    // AB is left out, so the account field is explained for AC, with 12 characters, and for SB or
    // CB, with a branch of 3.
    case Citibank:
        return kApertura + kFormasComunes +
               QStringList{kEnElCampo,
                           QStringLiteral("el numero de cuenta bancaria 12 (doce) caracteres para "
                                          "el caso"),
                           QStringLiteral("de haber seleccionado AC en el campo Forma de Pago."),
                           kSucursalSB[0],
                           kSucursalSB[1],
                           QStringLiteral("destinataria, el mismo deberá tener una longitud de 3"),
                           QStringLiteral("(tres) caracteres, consultar con el banco los valores "
                                          "posibles.")};
    // Both options are cheque pick-ups, so the field holds a branch of four characters and no
    // account is described.
    case Itau:
        return kApertura + kFormas +
               QStringList{kCasaCentral, kSucursal, kEnElCampo,
                           QStringLiteral("la sucursal de envio, el mismo deberá tener una "
                                          "longitud de 4"),
                           QStringLiteral("(cuatro) caracteres, consultar con el banco los valores "
                                          "posibles.")};
    case MassPayment:
        return kApertura + kFormasComunes +
               QStringList{kOtroBanco,
                           kEnElCampo,
                           kCbuAB[0],
                           kCbuAB[1],
                           kCuentaAC,
                           QStringLiteral("o Sucursal se deberá ingresar el numero de cuenta "
                                          "bancaria."),
                           kSucursalSB[0],
                           kSucursalSB[1],
                           QStringLiteral("destinataria, consultar con el banco los valores "
                                          "posibles.")};
    // Offers just the two credits to an account: AB goes with a CBU and AC with an account number.
    case DataNet:
        return kApertura + kFormas +
               QStringList{kMismoBanco,
                           kOtroBanco,
                           kEnElCampo,
                           kCbuAB[0],
                           kCbuAB[1],
                           kCuentaAC,
                           QStringLiteral("o Sucursal se deberá ingresar el numero de cuenta "
                                          "bancaria,"),
                           QStringLiteral("consultar con el banco los valores posibles.")};
    // For AC the account type comes first, in two letters, with the number straight after it: CC
    // followed by 1234 is entered as CC1234.
    case Galicia:
        return kApertura + kFormas +
               QStringList{QString(),
                           kSucursal,
                           kMismoBanco,
                           QString(),
                           kEnElCampo,
                           QStringLiteral("la Sucursal del Banco para el caso de haber "
                                          "seleccionado SB en el campo"),
                           QStringLiteral("Forma de Pago."),
                           QStringLiteral("Para el caso de haber seleccionado AC el campo Cuenta "
                                          "o Sucursal"),
                           QStringLiteral("tendrá la siguiente estructura:"),
                           QString(),
                           QStringLiteral("  1ro y 2do CARACTER CC o CA"),
                           QStringLiteral("  3ro EN ADELANTE EL NUMERO DE CUENTA")};
    // The choice is made twice and the two must agree: with "1" an AC supplier needs an account
    // number, otherwise a CBU. The parentheses around the second choice are required, because +
    // binds tighter than the conditional operator.
    case Frances:
        return kApertura + kFormas +
               QStringList{siete ? QStringLiteral("  SB (Retira en Sucursal del Banco) para "
                                                  "cheques")
                                 : QStringLiteral("  SB (Retira en Sucursal del Banco) para "
                                                  "cheques de pago diferido"),
                           kMismoBanco, kOtroBanco, kEnElCampo} +
               (siete ? QStringList{QStringLiteral("la CBU para el caso de haber seleccionado "
                                                   "AB, el numero de cuenta"),
                                    QStringLiteral("si se selecciono AC o la sucursal del banco "
                                                   "si se selecciono SB.")}
                      : QStringList{QStringLiteral("la CBU para el caso de haber seleccionado "
                                                   "AB o AC, o la sucursal"),
                                    QStringLiteral("del banco si se selecciono SB.")});
    // One line is enough, as AC and AB both take the CBU.
    case SNP:
        return kApertura + kFormas +
               QStringList{kMismoBanco, kOtroBanco, kEnElCampo, QStringLiteral("la CBU.")};
    // The CBU is asked for AB alone; the text says nothing of what SB needs in the field.
    case Mariva:
        return kApertura + kFormas + QStringList{kSucursal, kOtroBanco, kEnElCampo} + kCbuAB;
    // AC and AB have their own wording here. The AC structure adds up to 11 characters, 1 + 3 + 6
    // + 1: a CC$ account of branch 012, number 345678 and check digit 9 is entered as 10123456789.
    case Credicoop:
        return kAperturaCorta + kFormas +
               QStringList{QStringLiteral("  AC (Acreditación en Cuenta Banco Credicoop)"),
                           QStringLiteral("  AB (Acreditación en Cuenta otros Bancos)"),
                           kEnElCampo,
                           QStringLiteral("la CBU para el caso de haber seleccionado AB."),
                           QStringLiteral("Para el caso de haber seleccionado AC el campo Cuenta "
                                          "o Sucursal"),
                           QStringLiteral("tendrá la siguiente estructura:"),
                           QStringLiteral("  1er CARACTER: 1 para CC$, 2 para CA$"),
                           QStringLiteral("  2do a 4to CARACTER Sucursal Radicación Cuenta (3 "
                                          "Digitos)"),
                           QStringLiteral("  5to a 10mo CARACTER Numero de Cuenta (6 Digitos)"),
                           QStringLiteral("  11mo CARACTER Dígito Verificador de la Cuenta")};
    // AC needs a CBU here too, even though it credits an account in the same bank, while CB and SB
    // leave the field blank.
    case RioPIRyP:
        return kAperturaCorta + kFormasComunes +
               QStringList{kOtroBanco, kEnElCampo,
                           QStringLiteral("la CBU para el caso de haber seleccionado AC o AB."),
                           QStringLiteral("Para el caso de haber seleccionado CB o SB"),
                           QStringLiteral("el campo Cuenta o Sucursal dejarlo en blanco.")};
    // An index that matches no tab gets an empty list instead of an error, so a new tab shows no
    // help until it has its own case.
    default:
        return {};
    }
}

} // namespace ParametrosBancos
