// The print of a stock movement on each engine, through its code's copies and format to a
// direct printer's port: the valued flag, the printed side of a transfer, the serials four to a
// field, the reprint after "Impresión Correcta ?" answered No, and the control row of a new
// movement.

#include "ArchivoNoGrabable.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "ImpresionMovimiento.h"
#include "ImpresorasEstacion.h"
#include "NumeroDelContador.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselImpresion.h"
#include "TextoComentario.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using GrabacionMovimiento::Movimiento;
using ImpresionMovimiento::ImprimoMovimiento;
using ImpresionMovimiento::Motivo;
using ImpresionMovimiento::Preguntas;
using ImpresionMovimiento::SinCopias;
using MovimientosStock::ItemsMovimiento;
using MovimientosStock::RegItemMovimiento;
using RutinasDorsel::CamposDeSeries;

// Builds a fixed-column record: a blank string of largo characters with each text laid over it
// from its column, counted from 1. For example {16, "VM"} fills columns 16 and 17. Where two
// entries overlap, the later one wins.
QString Codificada(const QList<std::pair<int, QString>> &campos, int largo = 100)
{
    QString f(largo, QLatin1Char(' '));
    // Each text replaces as many characters as it has, so the record keeps its length and the
    // other columns stay in place. A text that ran past the end would lengthen the record instead,
    // so largo has to cover the last entry.
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// The entry of a format field: line, column, field, length, decimals.
QString Campo(QChar linea, int columna, const QString &id, int largo, QChar decimales = u' ')
{
    // The entry has fixed positions: one character of line, three digits of column, three of
    // field, two of length, one of decimals and a closing blank. Campo(u'1', 17, "N01", 6, u'2')
    // gives "1017N01062 ". The padding fills but does not cut, so a column over 999 or a length
    // over 99 would shift what follows.
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') + id.leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ');
}

// Runs once per engine on the station of EstacionDePrueba. SetUp leaves the codes EN and TR, two
// articles, two deposits, a printer on a file port and the layout of format "1", but no copies.
// Each test adds its own with copia(), since a code without copies prints nothing and one test
// depends on that.
class ImpresionMovimientoPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns here as usual and does not stop this
        // one, so it has to be asked before touching the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales is a global that outlives the test, so it is copied before the changes
        // below and TearDown puts the copy back.
        m_datos = DatosGenerales;
        // The expected lines rely on these two decimals: 3 units at 12.5 print as "3,00", "12,50"
        // and "37,50".
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalBultos = 2;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        // With no country the general rules apply; the tests of the Paraguayan delivery note set
        // "P" themselves.
        DatosGenerales.PAIS.clear();
        TextoComentario = {};
        // Columns 16 and 21 of the code's row, kind and format, lead to its copies: EN has "VM"
        // and "1", so its copies are the rows whose key starts with SI141VM1. Both codes share
        // that kind and format, and therefore the copies and the layout.
        for (const auto &[codigo, sentido, entrada] :
             {std::tuple{"EN", "E", "01"}, std::tuple{"TR", "T", "02"}})
            fila(QStringLiteral("SI121") + QLatin1String(codigo),
                 Codificada({{1, QStringLiteral("MOV ") + QLatin1String(codigo)},
                             {16, QStringLiteral("VM")},
                             {19, QStringLiteral("1")},
                             {21, QStringLiteral("1")},
                             {22, QLatin1String(sentido)},
                             {54, QLatin1String(entrada)}}));
        // The deposit's name, not its number, is what field A07 prints, so the expected item lines
        // say CENTRAL for deposit 01.
        fila(QStringLiteral("SI15101"), Codificada({{1, QStringLiteral("CENTRAL")}}));
        fila(QStringLiteral("SI15102"), Codificada({{1, QStringLiteral("SUCURSAL")}}));
        for (const char *a : {"A1", "S1"}) {
            ClsArticulo art;
            art.setConexionActiva(*ConexionGestion);
            art.setNUMERO(QLatin1String(a));
            art.setDESCRIP(QStringLiteral("ARTICULO ") + QLatin1String(a));
            art.setMODIFDESCR(QStringLiteral("N"));
            // S1 is the article with serial numbers and A1 the one without.
            art.setNROSERIE(a[0] == 'S' ? QStringLiteral("S") : QStringLiteral("N"));
            // A fatal failure here ends SetUp, and the test body does not run on a half-loaded
            // database.
            ASSERT_TRUE(art.Grabar(QStringLiteral("I")));
        }
        definoMatricial();
        // The port is a path inside the test's own directory, so what the print sends can be read
        // back through ExtremoDelPuerto.
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        // Header: number and control/reprint; item: article, deposit, quantity, price, amount
        // and the first two serial fields; foot: total amount.
        formato(QStringLiteral("C"), {Campo(u'1', 1, QStringLiteral("A03"), 13),
                                      Campo(u'1', 20, QStringLiteral("A28"), 12)});
        formato(QStringLiteral("I"), {Campo(u'1', 1, QStringLiteral("A01"), 4),
                                      Campo(u'1', 6, QStringLiteral("A07"), 10),
                                      Campo(u'1', 17, QStringLiteral("N01"), 6, u'2'),
                                      Campo(u'1', 24, QStringLiteral("N02"), 8, u'2'),
                                      Campo(u'1', 33, QStringLiteral("N03"), 8, u'2'),
                                      Campo(u'2', 1, QStringLiteral("A19"), 63),
                                      Campo(u'3', 1, QStringLiteral("A20"), 63)});
        // The total takes the same columns as the item's amount, 33 to 40, and prints right under
        // it.
        formato(QStringLiteral("P"), {Campo(u'1', 33, QStringLiteral("N02"), 8, u'2')});
    }
    // The globals go back to their former values before the base tears the station down, so the
    // next test does not inherit decimals, country or comment text.
    void TearDown() override
    {
        TextoComentario = {};
        DatosGenerales = m_datos;
        EstacionDePrueba::TearDown();
    }
    // A plain INSERT: it does not replace an earlier row of the same key, so a test that changes a
    // row, as with SI00106, deletes it first. The function is a record of fixed columns and its
    // blanks count.
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    }
    void formato(const QString &seccion, const QStringList &entradas, QChar letra = u'1')
    {
        for (int i = 0; i < entradas.size(); ++i)
            fila(QStringLiteral("SI641") + letra + seccion +
                     QString::number(i + 1).rightJustified(3, u'0'),
                 entradas.at(i));
    }
    // A copy of kind "VM" (or another) with format "1" on printer 01, and the blank lines
    // under its header, its item lines and the blank lines after its foot.
    void copia(const QString &orden, const QString &nombre, bool valorizada,
               const QString &tipo = QStringLiteral("VM1"), QChar formato = u'1',
               QChar impresora = u'1', int cabecera = 0, int items = 0, int pie = 0)
    {
        // The three line counts take two columns each, 17 to 22, and need the leading zero to fill
        // them: 2, 6 and 2 are written "020602".
        const auto dos = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
        // The key is the kind and the format together, as in "VM1", followed by the copy's order.
        // The format is written again in column 24, so a test that passes another tipo passes the
        // matching formato too.
        fila(QStringLiteral("SI141") + tipo + orden,
             Codificada({{1, nombre},
                         {16, valorizada ? QStringLiteral("S") : QStringLiteral("N")},
                         {17, dos(cabecera)},
                         {19, dos(items)},
                         {21, dos(pie)},
                         {23, QStringLiteral("1")},
                         {24, QString(formato)},
                         {25, QStringLiteral("0")},
                         {26, QStringLiteral("S")},
                         {72, QString(impresora)}}));
    }
    // Builds an item as the movement's grid would hold it. An empty deposit means that side does
    // not take part, and the sense comes from which sides are given.
    static RegItemMovimiento item(const QString &articulo, const QString &entrada,
                                  const QString &salida, double unidades, double precio,
                                  const QStringList &series = {})
    {
        RegItemMovimiento r;
        r.articulo = articulo;
        r.depositoEntrada = entrada;
        r.depositoSalida = salida;
        // Both deposits make a transfer, "T"; without an entry deposit it is an exit, "S"; with
        // the entry alone it is an "E". With neither given it also falls to "S".
        r.sentido = !entrada.isEmpty() && !salida.isEmpty() ? QStringLiteral("T")
                    : entrada.isEmpty()                     ? QStringLiteral("S")
                                                            : QStringLiteral("E");
        r.unidades = unidades;
        r.precioML = precio;
        // Each serial keeps its position in the list as its slot in the item, so an empty string
        // in the list leaves a blank slot. The index is not checked against the number of slots.
        for (qsizetype k = 0; k < series.size(); ++k)
            r.series[std::size_t(k)] = series.at(k);
        return r;
    }
    // Gives a movement that already has its number, 0001-00000042. The tests that go through
    // Acepto clear the branch and the number and set only sucursal, so that numbering is still to
    // be done.
    Movimiento movimiento(const QString &codigo)
    {
        Movimiento m;
        m.codigoMovimiento = codigo;
        // The code's data are read from its SI121 row at this moment, so a test that defines its
        // own code has to insert the row before calling here.
        m.codigo = MovimientosStock::LeoCodigoMovimiento(codigo);
        // The fixed date decides other results: it goes into the PDF's name as 20260406, and it
        // falls after the expiry 01/01/2026 of one authorisation and before the 31/12/2026 of the
        // other.
        m.emision = QDate(2026, 4, 6);
        m.sucursalNumero = QStringLiteral("0001");
        m.numero = QStringLiteral("00000042");
        return m;
    }
    // The lines the port received while the movement printed, without control codes or
    // trailing blanks, and the control number the print answered.
    QStringList imprimo(Movimiento &m, const ItemsMovimiento &items, const Preguntas &p,
                        QString *control = nullptr, Motivo motivo = Motivo::Nuevo)
    {
        // The reading end is in place before the print starts. The answers to the dialogs have to
        // be queued earlier still, because the print asks its questions inside ImprimoMovimiento.
        ExtremoDelPuerto extremo(m_puerto);
        const QString c = ImprimoMovimiento(m, items, motivo, p);
        if (control)
            *control = c;
        QByteArray limpio;
        const QByteArray recibido = extremo.recibido();
        for (qsizetype i = 0; i < recibido.size(); ++i) {
            const char ch = recibido.at(i);
            // An escape is dropped together with the one byte that follows it, its command. Other
            // control bytes go one by one, carriage returns among them, and only the newline stays
            // to split the lines.
            if (ch == '\x1B')
                ++i;
            else if (static_cast<unsigned char>(ch) >= 32 || ch == '\n')
                limpio += ch;
        }
        QStringList lineas;
        for (QString l : QString::fromLatin1(limpio).split(QLatin1Char('\n'))) {
            // Only the right end is trimmed. The blanks on the left stay, since they show the
            // column a field was printed in.
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            // Blank lines are dropped, so a foot or a serial line with nothing in it does not
            // appear in the result. A test that checks the spacing between lines has to read the
            // port itself.
            if (!l.isEmpty())
                lineas << l;
        }
        return lineas;
    }

    // The word struct is needed because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
    QString m_puerto;
};

// Both copies are printed by a single call, one after the other, with the same control number and
// one question at the end.
TEST_P(ImpresionMovimientoPrueba, LaCopiaSinValorizarImprimeCerosYLaValorizadaSusImportes)
{
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true);
    copia(QStringLiteral("2"), QStringLiteral("DUPLICADO"), false);
    ItemsMovimiento items;
    items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 3, 12.5));
    Movimiento m = movimiento(QStringLiteral("EN"));
    // One answer is enough for the two copies, as the question is asked once per print and not per
    // copy.
    dialogos.respondo(Dialogos::Respuesta::Si);
    QString control;
    // No Preguntas are given: an entry of kind "VM" asks for neither a side, a party nor a
    // transfer reason.
    const QStringList lineas = imprimo(m, items, {}, &control);
    EXPECT_FALSE(control.isEmpty());
    const QString numero = QStringLiteral("0001-00000042");
    // The format leaves a zero amount blank: the copy without prices shows the quantity alone.
    const QStringList esperadas{numero + QStringLiteral("      ") + control + QStringLiteral("/0"),
                                QStringLiteral("A1   CENTRAL      3,00    12,50    37,50"),
                                QString(35, QLatin1Char(' ')) + QStringLiteral("37,50"),
                                numero + QStringLiteral("      ") + control + QStringLiteral("/0"),
                                QStringLiteral("A1   CENTRAL      3,00")};
    // Three lines for the valued copy and two for the other, whose foot holds just the total and
    // comes out blank. In the header the number ends at column 13 and the control starts at 20,
    // hence the six blanks between them.
    EXPECT_EQ(lineas, esperadas);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Impresión Correcta ?"));
    // Two copies leave one control row, which joins branch and number without the hyphen.
    EXPECT_EQ(columna(QStringLiteral("SELECT COMPROBANTE FROM CONTROL")),
              QStringList{QStringLiteral("000100000042")});
}

TEST_P(ImpresionMovimientoPrueba, ImpresionIncorrectaVuelveAImprimirConElContador)
{
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true);
    ItemsMovimiento items;
    items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 1, 1));
    Movimiento m = movimiento(QStringLiteral("EN"));
    // The No sends the whole print round again and the Yes ends it; the answers are taken in the
    // order they are queued.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QString control;
    const QStringList lineas = imprimo(m, items, {}, &control);
    ASSERT_EQ(lineas.size(), 6);
    EXPECT_TRUE(lineas.at(0).endsWith(control + QStringLiteral("/0")));
    // The control number is the same in both passes and only the figure after the slash goes up,
    // from 0 to 1.
    EXPECT_TRUE(lineas.at(3).endsWith(control + QStringLiteral("/1")));
    // The reprint counts on the same control row and does not add another.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), QStringList{"1"});
}

// One item has both sides and the other only the entry, so the side chosen decides which of them
// print.
TEST_P(ImpresionMovimientoPrueba, UnaTransferenciaImprimeElLadoElegidoYLasSeriesDeACuatro)
{
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true);
    QStringList series;
    // Six serials need two fields: SER1 to SER4 go to A19 and SER5 and SER6 to A20.
    for (int i = 1; i <= 6; ++i)
        series << QStringLiteral("SER%1").arg(i);
    ItemsMovimiento items;
    // S1 moves from deposit 01 to 02, while A1 only enters 02 and has no exit side to print.
    items.TomoRegistro(
        item(QStringLiteral("S1"), QStringLiteral("02"), QStringLiteral("01"), 6, 2, series));
    items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("02"), {}, 1, 1));
    struct Caso
    {
        const char *lado;
        QStringList articulos;
    };
    // With "S" only S1 prints, as A1 has no exit. With "E" both have an entry. With "A" both print
    // too, and S1 still comes out once although it has two sides.
    for (const Caso &c : {Caso{"S", {"S1"}}, Caso{"A", {"S1", "A1"}}, Caso{"E", {"S1", "A1"}}}) {
        SCOPED_TRACE(c.lado);
        Movimiento m = movimiento(QStringLiteral("TR"));
        Preguntas p;
        // The lambda refers to the case of this turn of the loop and is called only while imprimo
        // runs.
        p.EligoLado = [&c] { return QString::fromLatin1(c.lado); };
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList lineas = imprimo(m, items, p);
        QStringList articulos;
        // The item lines are told from the header, foot and serial lines by the article at their
        // start; their order is compared as well.
        for (const QString &l : lineas)
            if (l.startsWith(QLatin1String("S1 ")) || l.startsWith(QLatin1String("A1 ")))
                articulos << l.left(2);
        EXPECT_EQ(articulos, c.articulos);
        // Each serial takes 16 columns, so a serial of four characters is followed by twelve
        // blanks.
        const QString primeras =
            QStringLiteral("SER1            SER2            SER3            SER4");
        EXPECT_TRUE(lineas.contains(primeras));
        EXPECT_TRUE(lineas.contains(QStringLiteral("SER5            SER6")));
    }
}

// A supplier's voucher reprinted takes the supplier layout through the copies of kind "IR":
// the supplier's name, and the amount in its field; no control row for a reprint.
TEST_P(ImpresionMovimientoPrueba, UnComprobanteDeProveedorSeReimprimeConSusDatos)
{
    // The code's own kind is "FP", yet the copy is defined below as "IR2": for this voucher the
    // kind of the copies changes while the format, 2, is still the code's.
    fila(QStringLiteral("SI121FP"), Codificada({{1, QStringLiteral("FACT PROV")},
                                                {16, QStringLiteral("FP")},
                                                {21, QStringLiteral("2")},
                                                {22, QStringLiteral("E")},
                                                {54, QStringLiteral("01")}}));
    // The supplier's number is what m.parte carries; the name printed in A02 comes from this row.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('000007','ACME SA')"));
    formato(QStringLiteral("C"),
            {Campo(u'1', 1, QStringLiteral("A02"), 10), Campo(u'1', 12, QStringLiteral("A15"), 13)},
            u'2');
    // The amount is in N10 here and not in N03 as in format 1, and the foot has it under the same
    // columns, 13 to 20. With 2 units at 5 both lines show 10,00.
    formato(QStringLiteral("I"),
            {Campo(u'1', 1, QStringLiteral("A01"), 4),
             Campo(u'1', 6, QStringLiteral("N02"), 6, u'2'),
             Campo(u'1', 13, QStringLiteral("N10"), 8, u'2')},
            u'2');
    formato(QStringLiteral("P"), {Campo(u'1', 13, QStringLiteral("N10"), 8, u'2')}, u'2');
    copia(QStringLiteral("1"), QStringLiteral("PROVEEDOR"), true, QStringLiteral("IR2"), u'2');
    ItemsMovimiento items;
    items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 2, 5));
    Movimiento m = movimiento(QStringLiteral("FP"));
    m.parte = QStringLiteral("000007");
    dialogos.respondo(Dialogos::Respuesta::Si); // reprint it
    dialogos.respondo(Dialogos::Respuesta::Si); // printed right
    QString control;
    // A reprint asks twice: whether to print at all, and at the end whether it came out right.
    const QStringList lineas = imprimo(m, items, {}, &control, Motivo::Reimpresion);
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("ACME SA    0001-00000042"),
                                   QStringLiteral("A1     2,00    10,00"),
                                   QString(15, QLatin1Char(' ')) + QStringLiteral("10,00")}));
    // The empty control number is the sign that the reprint took none.
    EXPECT_TRUE(control.isEmpty());
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Desea Reimprimir el Comprobante ?."));
}

// What the header, body and foot print of the movement's party, its account and cost centre,
// a delivery note's occasional party, transfer reason and printing authorisation, and a
// supplier's voucher's auxiliary fields and own descriptions: one format per layout, one case
// per movement, the lines compared whole.
TEST_P(ImpresionMovimientoPrueba, CadaDisenoImprimeLaParteLasCuentasYLosDatosDelRemito)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    // Four codes lead to three layouts: G3 and RE print with format 3 through the copies VM3 and
    // RE3, FQ with format 4 through IR4, and PS with format 5 through VP5.
    fila(QStringLiteral("SI121G3"), Codificada({{1, QStringLiteral("MOV G3")},
                                                {16, QStringLiteral("VM")},
                                                {21, QStringLiteral("3")},
                                                {22, QStringLiteral("E")}}));
    fila(QStringLiteral("SI121RE"), Codificada({{1, QStringLiteral("REMITO")},
                                                {16, QStringLiteral("RE")},
                                                {21, QStringLiteral("3")},
                                                {22, QStringLiteral("S")}}));
    fila(QStringLiteral("SI121FQ"), Codificada({{1, QStringLiteral("FACT PROV")},
                                                {16, QStringLiteral("FP")},
                                                {21, QStringLiteral("4")},
                                                {22, QStringLiteral("E")}}));
    fila(QStringLiteral("SI121PS"), Codificada({{1, QStringLiteral("PRODUCCION")},
                                                {16, QStringLiteral("VP")},
                                                {21, QStringLiteral("5")},
                                                {22, QStringLiteral("E")}}));
    // The movement carries only codes, such as province 01, account 1101, cost centre AD and
    // transfer reason 01. These rows give the names that the expected lines show.
    fila(QStringLiteral("SI03101"), QStringLiteral("BUENOS AIRES"));
    fila(QStringLiteral("SI4311101"), QStringLiteral("CAJA"));
    fila(QStringLiteral("SI441AD"), QStringLiteral("ADMIN"));
    fila(QStringLiteral("SI24101"), QStringLiteral("TRASLADO ENTRE LOCALES"));
    // Printing authorisations of the delivery notes of branch 0001, letter R: one valid for
    // numbers 1 to 99, and Paraguay's timbrado of the branch.
    fila(QStringLiteral("SI271RE0001R01"), Codificada({{1, QStringLiteral("00000001")},
                                                       {11, QStringLiteral("00000099")},
                                                       {21, QStringLiteral("12345678901234")},
                                                       {41, QStringLiteral("31/12/2026")}}));
    // The authorisation is chosen by the movement's branch. This one, for 0002, expired on
    // 01/01/2026, before the movement's date, and gives the warning of the case that moves to that
    // branch.
    fila(QStringLiteral("SI271RE0002R01"), Codificada({{1, QStringLiteral("00000001")},
                                                       {11, QStringLiteral("00000099")},
                                                       {21, QStringLiteral("55555555")},
                                                       {41, QStringLiteral("01/01/2026")}}));
    // The articles' first auxiliary field, the suppliers' first two (the second a date).
    fila(QStringLiteral("SI511A1"), QStringLiteral("COLOR"));
    fila(QStringLiteral("SI511P1"), QStringLiteral("RUBRO"));
    // The "F" in column 21 marks the field as a date, so the stored 05032024 prints as 05/03/2024.
    fila(QStringLiteral("SI511P2"),
         Codificada({{1, QStringLiteral("ALTA")}, {21, QStringLiteral("F")}}));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET AUXILIAR1='ROJO', FABRICANTE='ACME', "
                           "PRESVENTA='CJ' WHERE NUMERO='A1'"));
    // The presentation CJ has the same name as account 1101. In the slip CAJA comes from here
    // through A23, and in the general layout it is the account, through A19.
    fila(QStringLiteral("SI011CJ"), QStringLiteral("CAJA"));
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1,AUXILIAR2) VALUES "
                           "('000007','ACME SA','FERRETERO','05032024')"));
    // The supplier's description holds a line break, joined in SQL, so that it splits in two:
    // TORNILLO ACME prints in A39 and GALVANIZADO in A40, on the next line.
    ejecuto(QStringLiteral("INSERT INTO DESCRIPCIONES (ARTICULO,TIPO,CLIPROV,NUMERO,DESCRIPCION) "
                           "VALUES ('A1','P','000007','AC-77','TORNILLO ACME' || ") +
            RutinasBaseDatos::ComillasSQL(QStringLiteral("\r\n")) +
            QStringLiteral(" || 'GALVANIZADO')"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET MODIFDESCR='S', IMPUESTOS='01' WHERE NUMERO='A1'"));
    // The rate is stored with a point and prints with a comma: 21.00 comes out as " 21,00" in the
    // six columns of N04.
    fila(QStringLiteral("SI021A01"), Codificada({{1, QStringLiteral("IVA 21")},
                                                 {19, QStringLiteral("DAA D")},
                                                 {26, QStringLiteral("  21.00")},
                                                 {61, QStringLiteral("1")}}));
    // General layout: party name, province, account and cost-centre names, party number and
    // transfer reason in the header; the article's first auxiliary field in the body; the
    // names again and the authorisation in the foot.
    formato(QStringLiteral("C"),
            {Campo(u'1', 1, QStringLiteral("A08"), 12), Campo(u'1', 14, QStringLiteral("A12"), 12),
             Campo(u'1', 27, QStringLiteral("A19"), 6), Campo(u'1', 34, QStringLiteral("A21"), 6),
             Campo(u'1', 41, QStringLiteral("A30"), 8), Campo(u'1', 50, QStringLiteral("A31"), 22)},
            u'3');
    formato(QStringLiteral("I"),
            {Campo(u'1', 1, QStringLiteral("A01"), 4), Campo(u'1', 6, QStringLiteral("A08"), 6),
             Campo(u'2', 1, QStringLiteral("A10"), 6), Campo(u'2', 8, QStringLiteral("A25"), 9),
             Campo(u'2', 18, QStringLiteral("A26"), 8), Campo(u'2', 27, QStringLiteral("A29"), 4),
             Campo(u'2', 32, QStringLiteral("A34"), 4), Campo(u'2', 37, QStringLiteral("A36"), 10),
             Campo(u'2', 48, QStringLiteral("A44"), 4)},
            u'3');
    formato(QStringLiteral("P"),
            {Campo(u'1', 1, QStringLiteral("A19"), 6), Campo(u'1', 8, QStringLiteral("A21"), 6),
             Campo(u'1', 15, QStringLiteral("A38"), 14),
             Campo(u'1', 30, QStringLiteral("A39"), 10)},
            u'3');
    // The supplier's layout: its auxiliary fields in the header and the foot; the article's
    // auxiliary field, manufacturer, tax rate and the supplier's own code and description lines.
    formato(QStringLiteral("C"),
            {Campo(u'1', 1, QStringLiteral("A02"), 8), Campo(u'1', 10, QStringLiteral("A10"), 10),
             Campo(u'1', 21, QStringLiteral("A11"), 10)},
            u'4');
    formato(QStringLiteral("I"),
            {Campo(u'1', 1, QStringLiteral("A06"), 5), Campo(u'1', 7, QStringLiteral("A31"), 5),
             Campo(u'1', 13, QStringLiteral("A38"), 6), Campo(u'1', 20, QStringLiteral("A39"), 14),
             Campo(u'2', 1, QStringLiteral("N04"), 6, u'2'),
             Campo(u'2', 20, QStringLiteral("A40"), 12)},
            u'4');
    formato(QStringLiteral("P"), {Campo(u'1', 1, QStringLiteral("A09"), 10)}, u'4');
    // The production slip's: its order and number; the article's auxiliary field and the row's
    // deposit; the total quantity.
    formato(QStringLiteral("C"),
            {Campo(u'1', 1, QStringLiteral("A03"), 8), Campo(u'1', 10, QStringLiteral("A10"), 13)},
            u'5');
    // A field's meaning depends on the layout and the section. A10 is the lot in this item, the
    // dispatch in the item of format 3, the supplier's auxiliary field in the header of format 4
    // and the movement's number in the header of format 5.
    formato(QStringLiteral("I"),
            {Campo(u'1', 1, QStringLiteral("A01"), 4), Campo(u'1', 6, QStringLiteral("A05"), 5),
             Campo(u'1', 12, QStringLiteral("A24"), 2), Campo(u'1', 15, QStringLiteral("A23"), 6),
             Campo(u'2', 1, QStringLiteral("A10"), 4), Campo(u'2', 6, QStringLiteral("A11"), 4),
             Campo(u'2', 11, QStringLiteral("A13"), 6), Campo(u'2', 18, QStringLiteral("A14"), 9),
             Campo(u'2', 28, QStringLiteral("A15"), 8), Campo(u'2', 37, QStringLiteral("A36"), 10)},
            u'5');
    formato(QStringLiteral("P"), {Campo(u'1', 1, QStringLiteral("N01"), 6, u'2')}, u'5');
    // Each code's kind and format must find its copy here: the key starts with them and column 24
    // repeats the format.
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true, QStringLiteral("VM3"), u'3');
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true, QStringLiteral("RE3"), u'3');
    copia(QStringLiteral("1"), QStringLiteral("PROVEEDOR"), true, QStringLiteral("IR4"), u'4');
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true, QStringLiteral("VP5"), u'5');

    // Expected lines are written by column, like the layouts, and lose their trailing blanks as
    // the lines from imprimo do, so the two can be compared whole.
    const auto linea = [](const QList<std::pair<int, QString>> &campos) {
        QString l = Codificada(campos, 80);
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        return l;
    };
    // A party with its name and province already filled in, so the print has nothing to ask the
    // user about it.
    const auto deCliente = [](Movimiento &m) {
        m.parte = QStringLiteral("C0001");
        m.razonSocial = QStringLiteral("LA NORTE");
        m.provincia = QStringLiteral("01");
    };
    const QString correcta = QStringLiteral("Impresión Correcta ?");
    // Each case starts from the same movement and item, and its preparo changes only what it is
    // about. The lines, the dialogs and the number of requests are all compared, so a print that
    // asks something extra fails too.
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        Motivo motivo;
        const char *pais;
        std::function<void(Movimiento &)> preparo;
        QStringList motivos; // the transfer-reason lookup's answers, in order
        QStringList lineas;
        QStringList mensajes;
        int pedidosParte;
        // The item printed instead of A1's.
        std::function<void(RegItemMovimiento &)> delItem = {};
    };
    // An article with dispatches and lots, one of its dispatch rows, and its item of that row or
    // of one that has none.
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MODIFDESCR,NROSERIE,DESPACHO,"
                           "PARTIDA) VALUES ('D1','ARTICULO D1','N','N','S','S')"));
    // The expiry goes as a bound parameter, which leaves its form to the connection instead of
    // writing a date literal that would have to suit each engine.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,ADUANA,ORIGEN,EMBARQUE,"
                       "ANIODESP,FECHAVTO) VALUES ('D1','DSP-7','L-3','01','NA','EMB9','2025',?)"),
        {QDate(2027, 3, 31)}));
    fila(QStringLiteral("SI06101"), QStringLiteral("ADUANA BA"));
    fila(QStringLiteral("SI101NA"), QStringLiteral("NACIONAL"));
    // The returned function outlives this call, so it captures by value. The pointers it copies
    // are to string literals, which last for the whole program.
    const auto conDespacho = [](const char *despacho, const char *partida, const char *origen) {
        return [=](RegItemMovimiento &r) {
            r.articulo = QStringLiteral("D1");
            r.despacho = QLatin1String(despacho);
            r.partida = QLatin1String(partida);
            r.origen = QLatin1String(origen);
        };
    };
    // The first two cases are a pair. DSP-7 has a row, so customs, origin, shipment, expiry and
    // year are filled from it even though the item's own origin is empty. DSP-8 has no row: only
    // the item's lot, dispatch and origin print, and the other columns stay blank.
    const std::vector<Caso> casos{
        {"un articulo con despacho y lote y su fila de despacho",
         "G3",
         Motivo::Nuevo,
         "",
         [](Movimiento &) {},
         {},
         {linea({{1, "D1"}}), linea({{1, "DSP-7"},
                                     {8, "ADUANA BA"},
                                     {18, "NACIONAL"},
                                     {27, "L-3"},
                                     {32, "EMB9"},
                                     {37, "31/03/2027"},
                                     {48, "2025"}})},
         {correcta},
         0,
         conDespacho("DSP-7", "L-3", "")},
        {"un parte de produccion de un despacho sin fila",
         "PS",
         Motivo::Nuevo,
         "",
         [](Movimiento &) {},
         {},
         {linea({{10, "0001-00000042"}}), linea({{1, "D1"}, {12, "01"}}),
          linea({{1, "L-4"}, {11, "DSP-8"}, {28, "NACIONAL"}}), linea({{1, "  1,00"}})},
         {correcta},
         0,
         conDespacho("DSP-8", "L-4", "NA")},
        {"un parte de produccion con su orden",
         "PS",
         Motivo::Nuevo,
         "",
         [](Movimiento &m) { m.ordenProduccion = QStringLiteral("OP-77"); },
         {},
         {linea({{1, "OP-77"}, {10, "0001-00000042"}}),
          linea({{1, "A1"}, {6, "ROJO"}, {12, "01"}, {15, "CAJA"}}), linea({{1, "  1,00"}})},
         {correcta},
         0},
        {"un movimiento con parte, cuenta y centro de costos",
         "G3",
         Motivo::Nuevo,
         "",
         [&](Movimiento &m) {
             // The account and the cost centre print in the header and again in the foot, while
             // the foot's authorisation columns stay blank because this is not a delivery note.
             deCliente(m);
             m.cuenta = QStringLiteral("1101");
             m.centroCostos = QStringLiteral("AD");
         },
         {},
         {linea(
              {{1, "LA NORTE"}, {14, "BUENOS AIRES"}, {27, "CAJA"}, {34, "ADMIN"}, {41, "C0001"}}),
          linea({{1, "A1"}, {6, "ROJO"}}), linea({{1, "CAJA"}, {8, "ADMIN"}})},
         {correcta},
         0},
        {"un remito a un ocasional pide sus datos e imprime su autorizacion",
         "RE",
         Motivo::Nuevo,
         "",
         [](Movimiento &m) { m.parte = QStringLiteral("99000001"); },
         {},
         {linea({{1, "JUAN PEREZ"}, {14, "BUENOS AIRES"}, {41, "99000001"}}),
          linea({{1, "A1"}, {6, "ROJO"}}), linea({{15, "12345678901234"}, {30, "31/12/2026"}})},
         {correcta},
         1},
        {"un remito a un cliente no pide datos y avisa la autorizacion vencida",
         "RE",
         Motivo::Nuevo,
         "",
         [&](Movimiento &m) {
             deCliente(m);
             // The other branch brings the expired authorisation. The warning is shown before the
             // closing question and does not stop the print, which still carries the number and
             // the date of that authorisation.
             m.sucursalNumero = QStringLiteral("0002");
         },
         {},
         {linea({{1, "LA NORTE"}, {14, "BUENOS AIRES"}, {41, "C0001"}}),
          linea({{1, "A1"}, {6, "ROJO"}}), linea({{15, "55555555"}, {30, "01/01/2026"}})},
         {QStringLiteral("Fecha de Vencimiento del C.A.I. Vencida para el Comprobante RE R "
                         "0002-00000042."),
          correcta},
         0},
        {"un remito preimpreso en Paraguay toma el motivo elegido y el timbrado",
         "RE",
         Motivo::Nuevo,
         "P",
         [&](Movimiento &m) {
             deCliente(m);
             // Without number the movement stands for a pre-printed form. The authorisation is
             // then found through sucursal, and prints the same 14 digits as for branch 0001 with
             // its number.
             m.sucursalNumero.clear();
             m.numero.clear();
             m.sucursal = QStringLiteral("0001");
         },
         {QStringLiteral("01")},
         {linea({{1, "LA NORTE"},
                 {14, "BUENOS AIRES"},
                 {41, "C0001"},
                 {50, "TRASLADO ENTRE LOCALES"}}),
          linea({{1, "A1"}, {6, "ROJO"}}), linea({{15, "12345678901234"}, {30, "31/12/2026"}})},
         {correcta},
         0},
        {"un remito en Paraguay sin motivo elegido no se imprime",
         "RE",
         Motivo::Nuevo,
         "P",
         [&](Movimiento &m) { deCliente(m); },
         {QString()},
         {},
         {},
         0},
        {"un comprobante de proveedor reimpreso con sus auxiliares y sus descripciones",
         "FQ",
         Motivo::Reimpresion,
         "",
         [](Movimiento &m) { m.parte = QStringLiteral("000007"); },
         {},
         {linea({{1, "ACME SA"}, {10, "FERRETERO"}, {21, "05/03/2024"}}),
          linea({{1, "ROJO"}, {7, "ACME"}, {13, "AC-77"}, {20, "TORNILLO ACME"}}),
          linea({{1, " 21,00"}, {20, "GALVANIZADO"}}), linea({{1, "FERRETERO"}})},
         {QStringLiteral("Desea Reimprimir el Comprobante ?."), correcta},
         0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The country is set for each case, as the one before may have left "P" behind.
        DatosGenerales.PAIS = QLatin1String(c.pais);
        // A pre-printed delivery note prints without its number.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI00106'"));
        // An empty country is an empty string, whose first character is the terminator, so the
        // comparison holds for it too. The "N" in column 55 turns off the automatic numbering of
        // delivery notes.
        if (c.pais[0] == 'P')
            fila(QStringLiteral("SI00106"), Codificada({{55, QStringLiteral("N")}}));
        // A delivery note prints its exit rows.
        const bool remito = qstrcmp(c.codigo, "RE") == 0;
        // The deposit goes to the exit side for RE and to the entry side for the others; item()
        // takes the sense from that.
        RegItemMovimiento r = item(QStringLiteral("A1"), remito ? QString() : QStringLiteral("01"),
                                   remito ? QStringLiteral("01") : QString(), 1, 1);
        // Only the dispatch cases bring this function. In the rest it is empty, and calling it
        // would throw.
        if (c.delItem)
            c.delItem(r);
        ItemsMovimiento items;
        items.TomoRegistro(r);
        Movimiento m = movimiento(QLatin1String(c.codigo));
        m.letra = QStringLiteral("R");
        // It runs last so that it can undo what the lines above set, such as the number of the
        // pre-printed note.
        c.preparo(m);
        int pedidosParte = 0;
        QStringList motivos = c.motivos;
        int lookups = 0;
        Preguntas p;
        // Answers as a user would for the occasional party, filling the name and province that the
        // header prints. Only the case with the party 99000001 expects this request.
        p.PidoParte = [&pedidosParte](Movimiento &mov) {
            ++pedidosParte;
            mov.razonSocial = QStringLiteral("JUAN PEREZ");
            mov.provincia = QStringLiteral("01");
        };
        // Hands out the case's answers in order and an empty one when they run out; the count
        // shows whether the print asked more often than planned.
        p.EligoMotivoTraslado = [&motivos, &lookups] {
            ++lookups;
            return motivos.isEmpty() ? QString() : motivos.takeFirst();
        };
        // The dialogs of earlier cases would otherwise be compared with this case's messages.
        dialogos.olvido();
        // Two answers cover the longest cases, such as a reprint's first question and its closing
        // one.
        for (int i = 0; i < 2; ++i)
            dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(imprimo(m, items, p, nullptr, c.motivo), c.lineas);
        QStringList mensajes;
        for (const auto &d : dialogos.mostrados())
            mensajes << d.texto;
        EXPECT_EQ(mensajes, c.mensajes);
        EXPECT_EQ(pedidosParte, c.pedidosParte);
        // The transfer reason is asked for only in Paraguay, and there once per answer planned. An
        // empty answer counts as well: it is the case that prints nothing.
        EXPECT_EQ(lookups, c.pais[0] == 'P' ? int(c.motivos.size()) : 0);
    }
}

// A movement printed on the PDF printer, new or reprinted, lands in a file named after the
// movement, whose text holds what the port would have received.
// Each item prints its whole block, blank lines too; the block that would pass the six item
// lines of the row goes to the next sheet, after the carried block with the totals so far, the
// foot of a sheet that goes on and the next header. The row's header and foot gaps, a fill of
// the item area and a closing line are not printed.
TEST_P(ImpresionMovimientoPrueba, UnBloqueQueNoCabeEnLaHojaPasaALaSiguienteConElTransporte)
{
    formato(QStringLiteral("C"), {Campo(u'1', 1, QStringLiteral("A03"), 13)}, u'2');
    formato(
        QStringLiteral("I"),
        {Campo(u'1', 1, QStringLiteral("A02"), 10), Campo(u'1', 17, QStringLiteral("N01"), 6, u'2'),
         Campo(u'1', 33, QStringLiteral("N03"), 8, u'2'), Campo(u'3', 1, QStringLiteral("A01"), 4)},
        u'2');
    formato(QStringLiteral("P"), {Campo(u'1', 33, QStringLiteral("N02"), 8, u'2')}, u'2');
    // The gaps of 2 under the header and after the foot are set on purpose: the expected lines
    // have no trace of them.
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true, QStringLiteral("VM1"), u'2', u'1',
          2, 6, 2);
    ItemsMovimiento items;
    for (const double unidades : {1.0, 2.0, 3.0})
        items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, unidades, 10));
    Movimiento m = movimiento(QStringLiteral("EN"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The port is read here directly because imprimo drops blank lines, and the blank lines are
    // what this test checks.
    ExtremoDelPuerto extremo(m_puerto);
    ImprimoMovimiento(m, items, Motivo::Nuevo, {});
    QStringList lineas;
    for (QString l : LineasDelPuerto(extremo.recibido())) {
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        lineas << l;
    }
    // The amount ends at column 40, the width of the record, so these lines have no trailing
    // blanks to trim.
    const auto linea = [](const QString &texto, const char *cantidad, const char *importe) {
        return Codificada({{1, texto},
                           {17, QString::fromLatin1(cantidad).rightJustified(6)},
                           {33, QString::fromLatin1(importe).rightJustified(8)}},
                          40);
    };
    const QString cabeza = QStringLiteral("0001-00000042");
    const QString articulo = QStringLiteral("A1");
    // The carried block adds up the first sheet: 1 and 2 units give 3,00, and 10 and 20 give
    // 30,00. It prints at the end of that sheet and again at the top of the next.
    const QString transporte = linea(QStringLiteral("Transporte"), "3,00", "30,00");
    const QString vacia;
    // After the first Transporte come three blank lines: two finish its block and the third is the
    // foot of a sheet that goes on, which leaves the total out. The last line is the real total,
    // 10 + 20 + 30 = 60,00.
    const QStringList esperadas{cabeza,
                                linea({}, "1,00", "10,00"),
                                vacia,
                                articulo,
                                linea({}, "2,00", "20,00"),
                                vacia,
                                articulo,
                                transporte,
                                vacia,
                                vacia,
                                vacia,
                                cabeza,
                                transporte,
                                vacia,
                                vacia,
                                linea({}, "3,00", "30,00"),
                                vacia,
                                articulo,
                                QString(32, QLatin1Char(' ')) + QStringLiteral("   60,00")};
    // Only the known lines are compared in order. What the printer sends after them, to finish the
    // sheet, may be any number of lines as long as they are blank.
    EXPECT_EQ(lineas.mid(0, esperadas.size()), esperadas) << lineas.join(u'\n').toStdString();
    for (const QString &l : lineas.mid(esperadas.size()))
        EXPECT_TRUE(l.isEmpty()) << l.toStdString();
}

// A delivery note counts its sheets by a block per item: three blocks of three lines on a
// row of six take two sheets, each header telling which.
TEST_P(ImpresionMovimientoPrueba, UnRemitoDeDosHojasDiceEnCadaUnaCualEs)
{
    fila(QStringLiteral("SI121RE"), Codificada({{1, QStringLiteral("REMITO")},
                                                {16, QStringLiteral("RE")},
                                                {21, QStringLiteral("6")},
                                                {22, QStringLiteral("S")}}));
    fila(QStringLiteral("SI271RE0001R01"), Codificada({{1, QStringLiteral("00000001")},
                                                       {11, QStringLiteral("00000099")},
                                                       {21, QStringLiteral("12345678901234")},
                                                       {41, QStringLiteral("31/12/2026")}}));
    formato(QStringLiteral("C"), {Campo(u'1', 1, QStringLiteral("A17"), 14)}, u'6');
    formato(QStringLiteral("I"),
            {Campo(u'1', 1, QStringLiteral("A01"), 4), Campo(u'3', 1, QStringLiteral("A02"), 10)},
            u'6');
    formato(QStringLiteral("P"), {Campo(u'1', 1, QStringLiteral("N01"), 6, u'2')}, u'6');
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true, QStringLiteral("RE6"), u'6', u'1',
          0, 6);
    ItemsMovimiento items;
    for (const double unidades : {1.0, 2.0, 3.0})
        items.TomoRegistro(item(QStringLiteral("A1"), {}, QStringLiteral("01"), unidades, 10));
    Movimiento m = movimiento(QStringLiteral("RE"));
    m.letra = QStringLiteral("R");
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = imprimo(m, items, {});
    // Only the header's field A17 is compared, so the test checks the count and the sheet number
    // apart from the rest of the layout.
    const QStringList hojas = lineas.filter(QStringLiteral("Hoja "));
    EXPECT_EQ(hojas, (QStringList{QStringLiteral("Hoja 1 de 2."), QStringLiteral("Hoja 2 de 2.")}))
        << lineas.join(u'\n').toStdString();
}

// The same format 1 as on the port is sent to printer 2, so the text of the file can be checked
// against the fields already known from the first test.
TEST_P(ImpresionMovimientoPrueba, UnMovimientoNuevoOReimpresoEnPdfLlevaSuNombreYSusCampos)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Stock"));
    // The last argument sends this copy to the second printer, the PDF one, instead of the matrix
    // printer of the other tests.
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true, QStringLiteral("VM1"), u'1', u'2');
    ItemsMovimiento items;
    items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 3, 12.5));
    // The name joins the emission date, 20260406, the code, EN, and the branch and number without
    // the hyphen. A reprint uses the same name as the new movement.
    const QString pdf = carpeta + QStringLiteral("ST20260406-EN-000100000042-X.pdf");
    for (const Motivo motivo : {Motivo::Nuevo, Motivo::Reimpresion}) {
        SCOPED_TRACE(motivo == Motivo::Nuevo ? "nuevo" : "reimpreso");
        // Without this the file of the first pass would still be there and the reprint would seem
        // to have written its own.
        QFile::remove(pdf);
        Movimiento m = movimiento(QStringLiteral("EN"));
        // The reprint asks one question more than the new movement, and its answer has to be
        // queued ahead of the closing one.
        if (motivo == Motivo::Reimpresion)
            dialogos.respondo(Dialogos::Respuesta::Si); // reprint it
        dialogos.respondo(Dialogos::Respuesta::Si);     // printed right
        const QString control = ImprimoMovimiento(m, items, motivo, {});
        ASSERT_TRUE(QFile::exists(pdf)) << QDir(carpeta).entryList().join(u' ').toStdString();
        const QString texto = TextoDePdf(pdf);
        EXPECT_TRUE(texto.contains(QStringLiteral("0001-00000042")));
        EXPECT_TRUE(texto.contains(control + QStringLiteral("/0")));
        // The text taken from a PDF does not keep the exact number of blanks between columns, so
        // one or more are accepted.
        EXPECT_TRUE(
            texto.contains(QRegularExpression(QStringLiteral("A1 +CENTRAL +3,00 +12,50 +37,50"))))
            << texto.toStdString();
    }
}

// A printer whose port cannot be written says so and the print ends there; the save goes on:
// the movement is posted whole under the number it took, and its control row goes with the
// posting.
TEST_P(ImpresionMovimientoPrueba, UnaImpresoraQueNoEscribeNoDejaUnMovimientoAMedias)
{
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true);
    // Replaces the port set in SetUp with a path that cannot be written; the copy still points to
    // the same printer.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                             RutaNoGrabable(m_dir, QStringLiteral("puerto")));
    GrabacionMovimiento::Servicios s;
    s.PidoNumero = [](const Movimiento &) {
        return std::optional(NumeroEscrito(QStringLiteral("000100000042")));
    };
    // Acepto prints through this service and receives the control number by reference, which links
    // the real print to the real posting.
    s.Imprimo = [](Movimiento &m, const ItemsMovimiento &items, QString &control) {
        control = ImprimoMovimiento(m, items, Motivo::Nuevo, {});
    };
    ItemsMovimiento items;
    items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 3, 12.5));
    Movimiento m = movimiento(QStringLiteral("EN"));
    // The movement arrives without number, with only its branch, so the number it is posted under
    // is the one PidoNumero gives.
    m.sucursalNumero.clear();
    m.numero.clear();
    m.sucursal = QStringLiteral("0001");
    // Answers the port's error message. It is the only dialog expected: a failed print does not go
    // on to ask whether it came out right.
    dialogos.respondo(Dialogos::Respuesta::Cancelar);
    GrabacionMovimiento::Grabacion g(s);
    ClsItcabeza cabeza;
    EXPECT_EQ(g.Acepto(m, items, cabeza), GrabacionMovimiento::Fin::Grabada);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("Puerto: ")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000042")});
    // The cast removes the decimals, which the engines may write differently, so the same text
    // serves for all of them.
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) FROM "
                                     "ITITEMS WHERE NROCOMP='000100000042'")),
              QStringList{QStringLiteral("A1:3")});
    // Nothing was printed, so no control row remains, and the movement leaves no pending row once
    // it is posted.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), QStringList{"0"});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), QStringList{"0"});
}

// A new movement whose code prints with a format that has no copy rows of its kind would be
// numbered and posted with nothing printed: it is refused on the code's box before the number is
// asked. Its copies defined, or the code printing nothing, nothing refuses it; a movement already
// posted is never refused.
TEST_P(ImpresionMovimientoPrueba, UnCodigoSinCopiasSeRechazaAntesDelNumero)
{
    // Counters in place of the real services: the refusal must come before either of them is
    // called.
    int pedidos = 0, impresiones = 0;
    GrabacionMovimiento::Servicios s;
    s.PidoNumero = [&pedidos](const Movimiento &) {
        ++pedidos;
        return std::optional(NumeroEscrito(QStringLiteral("000100000042")));
    };
    s.Imprimo = [&impresiones](Movimiento &, const ItemsMovimiento &, QString &) { ++impresiones; };
    // The real check is given as the service, so Acepto and the direct calls further down use the
    // same rule.
    s.SinCopias = SinCopias;
    ItemsMovimiento items;
    items.TomoRegistro(item(QStringLiteral("A1"), QStringLiteral("01"), {}, 3, 12.5));
    Movimiento m = movimiento(QStringLiteral("EN"));
    m.sucursalNumero.clear();
    m.numero.clear();
    m.sucursal = QStringLiteral("0001");
    GrabacionMovimiento::Grabacion g(s);
    ClsItcabeza cabeza;
    EXPECT_EQ(g.Acepto(m, items, cabeza), GrabacionMovimiento::Fin::Detenida);
    // The focus goes to the box of the movement's code, since that is the value the user has to
    // change.
    EXPECT_EQ(g.Foco(), QStringLiteral("COMCodMov"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("El código EN se imprime con el formato 1, que no tiene copias")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(pedidos, 0) << "no number asked";
    EXPECT_EQ(impresiones, 0);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), QStringList{"0"});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), QStringList{"0"});

    // The command "M" marks the movement as already posted. Its code still has no copies, so it is
    // the command alone that lifts the refusal.
    Movimiento posteado = movimiento(QStringLiteral("EN"));
    posteado.comando = QStringLiteral("M");
    EXPECT_TRUE(SinCopias(posteado).isEmpty()) << "a posted movement is only reprinted";
    Movimiento sinFormato = movimiento(QStringLiteral("EN"));
    // A blank format means that the code prints nothing, and then no copies are missing.
    sinFormato.codigo.formato = QStringLiteral(" ");
    EXPECT_TRUE(SinCopias(sinFormato).isEmpty());
    // The copies are looked up on each call: the same m that was refused passes once the row
    // exists.
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true);
    EXPECT_TRUE(SinCopias(m).isEmpty());
}

// A Paraguayan delivery note whose transfer reason the user leaves unpicked prints nothing, and so
// is not posted either: numbered already (its counter numbers before printing), it stays held
// under its number with its pending row, to be printed and posted by the next Accept; on
// pre-printed forms (numbered after the print) nothing is taken. Either way the user is told.
TEST_P(ImpresionMovimientoPrueba, UnRemitoSinMotivoDeTrasladoNoQuedaGrabadoSinImprimir)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    // The delivery note uses format 1, whose layout SetUp already defined, so only its copy is
    // missing.
    fila(QStringLiteral("SI121RE"), Codificada({{1, QStringLiteral("REMITO")},
                                                {16, QStringLiteral("RE")},
                                                {21, QStringLiteral("1")},
                                                {22, QStringLiteral("S")}}));
    fila(QStringLiteral("SI24101"), QStringLiteral("TRASLADO ENTRE LOCALES"));
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), true, QStringLiteral("RE1"));
    const QString aviso = QStringLiteral("No se eligió el motivo de traslado: el remito no se "
                                         "imprimió ni se grabó. Acepte de nuevo para imprimirlo "
                                         "y grabarlo.");
    // The two ways of numbering differ in what the first Accept leaves behind: Retenida with one
    // pending row, or Detenida with none.
    struct Caso
    {
        const char *nombre;
        bool automatico; // numbered from its counter before the print
        GrabacionMovimiento::Fin sinMotivo;
        const char *pendientes;
    };
    for (const Caso &c :
         {Caso{"numerado antes de imprimir", true, GrabacionMovimiento::Fin::Retenida, "1"},
          Caso{"en formularios preimpresos", false, GrabacionMovimiento::Fin::Detenida, "0"}}) {
        SCOPED_TRACE(c.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI00106'"));
        fila(QStringLiteral("SI00106"),
             Codificada({{55, c.automatico ? QStringLiteral("S") : QStringLiteral("N")}}));
        // The first Accept gets no reason and the second gets 01. Both use this same list, which
        // lives outside the services.
        QStringList motivos{QString(), QStringLiteral("01")};
        int numerosPedidos = 0;
        GrabacionMovimiento::Servicios s;
        s.PidoNumero = [&numerosPedidos](const Movimiento &) {
            ++numerosPedidos;
            return std::optional(NumeroEscrito(QStringLiteral("000100000042")));
        };
        s.Imprimo = [&motivos](Movimiento &m, const ItemsMovimiento &items, QString &control) {
            Preguntas p;
            p.EligoMotivoTraslado = [&motivos] {
                return motivos.isEmpty() ? QString() : motivos.takeFirst();
            };
            control = ImprimoMovimiento(m, items, Motivo::Nuevo, p);
        };
        ItemsMovimiento items;
        items.TomoRegistro(item(QStringLiteral("A1"), {}, QStringLiteral("01"), 3, 12.5));
        Movimiento m = movimiento(QStringLiteral("RE"));
        m.letra = QStringLiteral("R");
        m.sucursalNumero.clear();
        m.numero.clear();
        m.sucursal = QStringLiteral("0001");
        m.parte = QStringLiteral("C0001");
        m.razonSocial = QStringLiteral("LA NORTE");
        GrabacionMovimiento::Grabacion g(s);
        ClsItcabeza cabeza;
        dialogos.olvido();
        EXPECT_EQ(g.Acepto(m, items, cabeza), c.sinMotivo);
        QStringList mensajes;
        for (const auto &d : dialogos.mostrados())
            mensajes << d.texto;
        EXPECT_EQ(mensajes, QStringList{aviso});
        // Nothing was asked of the user in either case: one number came from the counter, and on
        // the forms the print stopped before the number was due.
        EXPECT_EQ(numerosPedidos, 0);
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), QStringList{"0"});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")),
                  QStringList{QLatin1String(c.pendientes)});

        // The next Accept, the reason picked: printed and posted under one number.
        dialogos.olvido();
        // Yes to whatever the second Accept asks, from the print to the posting.
        for (int i = 0; i < 4; ++i)
            dialogos.respondo(Dialogos::Respuesta::Si);
        // The same Grabacion, movement and header are used again, because a retained movement
        // carries its number over from the first attempt.
        EXPECT_EQ(g.Acepto(m, items, cabeza), GrabacionMovimiento::Fin::Grabada);
        // Both answers were used, so the reason was asked for again and not remembered as empty.
        EXPECT_TRUE(motivos.isEmpty());
        EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) "
                                         "FROM ITITEMS")),
                  QStringList{QStringLiteral("A1:3")});
        // A single header shows that the second attempt did not post the movement twice.
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), QStringList{"1"});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")), QStringList{"0"});
        // The second case counts rows in these same tables and expects to find them empty. The
        // SI091 rows go as well, so that it does not start from what the first case left there.
        for (const char *tabla : {"ITITEMS", "ITCABEZA", "CONTROL"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
    }
}

// Four serials of 16 characters to a field, at most 40, blank slots skipped: always ten fields,
// each cut or filled to the width asked (a movement's 63, a slip's 64).
TEST(CamposDeSeriesMovimiento, CuatroSeriesPorCampoEnDiezCamposDelAnchoPedido)
{
    // Gives N01, N02 and so on, with an empty string at the position blanca. Positions start at 1,
    // so the default 0 leaves none blank.
    const auto numeradas = [](int cuantas, int blanca = 0) {
        QStringList s;
        for (int i = 1; i <= cuantas; ++i)
            s << (i == blanca ? QString() : QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')));
        return s;
    };
    struct Caso
    {
        const char *nombre;
        int ancho;
        QStringList series;
        int llenos; // fields that hold a serial
        QString primero, ultimo;
    };
    // The expected text after simplified(): " A " loses its outer blanks, and of the twenty B's
    // only fifteen are kept.
    const QString larga = QStringLiteral("A ") + QString(15, u'B');
    // The case with a blank has 42 slots and 41 serials. Since the blank one takes no place, the
    // fortieth printed is N41 and the last field ends with it.
    const Caso casos[] = {
        {"ninguna", 64, {}, 0, {}, {}},
        {"una", 64, numeradas(1), 1, QStringLiteral("N01"), QStringLiteral("N01")},
        {"siete en dos campos", 64, numeradas(7), 2, QStringLiteral("N01 N02 N03 N04"),
         QStringLiteral("N05 N06 N07")},
        {"de cuarenta y cuatro solo cuarenta", 64, numeradas(44), 10,
         QStringLiteral("N01 N02 N03 N04"), QStringLiteral("N37 N38 N39 N40")},
        {"una blanca no ocupa lugar, en campos de 63", 63, numeradas(42, 3), 10,
         QStringLiteral("N01 N02 N04 N05"), QStringLiteral("N38 N39 N40 N41")},
        {"una larga guarda sus quince",
         64,
         {QString(), QStringLiteral(" A "), QString(20, u'B')},
         1,
         larga,
         larga},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QStringList campos = CamposDeSeries(c.series, c.ancho);
        // Asserted rather than expected, as the checks below read the fields by position.
        ASSERT_EQ(campos.size(), 10);
        int llenos = 0;
        for (const QString &campo : campos) {
            EXPECT_EQ(campo.size(), c.ancho);
            if (!campo.trimmed().isEmpty())
                ++llenos;
        }
        EXPECT_EQ(llenos, c.llenos);
        // With no serial there is no last filled field, and the index below would be -1.
        if (llenos > 0) {
            EXPECT_EQ(campos.first().simplified(), c.primero);
            // The filled fields come first with no gaps, so the last one with serials is at llenos
            // - 1: seven serials fill two fields and N07 is in the second, index 1.
            EXPECT_EQ(campos.at(llenos - 1).simplified(), c.ultimo);
        }
    }
    // Three characters and thirteen blanks make the block of 16; three more empty blocks, 48
    // blanks, complete the 64.
    const QString bloque = QStringLiteral("N01") + QString(13, u' ');
    EXPECT_EQ(CamposDeSeries(numeradas(1), 64).first(), bloque + QString(48, u' '))
        << "each serial takes a block of 15 and a blank";
    // Of the 17 letters, A to Q, the first fifteen stay, up to O, and the sixteenth place is the
    // blank that separates it from the next serial.
    EXPECT_EQ(CamposDeSeries({QStringLiteral("ABCDEFGHIJKLMNOPQ")}, 64).first().left(16),
              QStringLiteral("ABCDEFGHIJKLMNO "));
}

// The TEST_P cases above are only patterns until they are instantiated with the engines. The plain
// TEST of the serial fields needs no database and runs once.
TMOX_MOTORES_DE_PRUEBA(ImpresionMovimientoPrueba);

} // namespace
