// The security-scheme listing: its lines and cells on a tree of its own (groups and options
// barred, operations wrapped under the line's width, a user with no option, cancelling, the
// last page to print, the workbook's outline), and "Listar Todos" of the user maintenance to
// the program's PDF printer and to a workbook, read back, on SQLite and on PostgreSQL.

#include "../security/MenuDeVentana.h"
#include "ArchivoUsuarios.h"
#include "CodePage.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EsquemaSeguridad.h"
#include "EstacionDePrueba.h"
#include "FRMPassword.h"
#include "FRMSalida.h"
#include "GrillaArreglo.h"
#include "ImpresorasEstacion.h"
#include "LibroDeCalculo.h"
#include "PaqueteDePrueba.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Permisos.h"
#include "ProgramaFalso.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "SalidaListado.h"
#include "VentanasDePrueba.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

// Text the listing prints in a previous-password slot that has no date. There are ten slots per
// user, so the tests count these marks: ANA, with two dates, leaves eight of them, and a user with
// no history leaves all ten.
const QString kSinFecha = QStringLiteral("--/--/----");

// Two users: ANA, who changed her password twice and must change it again, disabled; and
// BETO, with no previous password at all.
QList<ArchivoUsuarios::Usuario> dosUsuarios()
{
    QList<ArchivoUsuarios::Usuario> u(2);
    u[0].Nombre = QStringLiteral("ANA");
    u[0].Nivel = QStringLiteral("5");
    // Dates are kept as serial numbers. This one carries a time of day on purpose: the text
    // listing shows only 05/01/2026, while the workbook must show 05/01/2026 09:30.
    u[0].FechaCreacion = Dialecto::NumeroSerial(QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
    u[0].FechaClave = Dialecto::NumeroSerial(QDateTime(QDate(2026, 11, 2), QTime(0, 0)));
    // The current password's date is also the first entry of the history, so 02/11/2026 is
    // expected twice: as the date of the current password and at the head of the previous changes.
    u[0].FechasHistorial[0] = u[0].FechaClave;
    u[0].FechasHistorial[1] = Dialecto::NumeroSerial(QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    u[0].DebeCambiar = true;
    u[0].Inhabilitado = true;
    // Only the name is set. Every other field stays as a new Usuario has it, which gives the case
    // of no dates and no flags.
    u[1].Nombre = QStringLiteral("BETO");
    return u;
}

// Enough operations to force wrapping. "Operación número 0----" takes 22 characters and those from
// 10 on take 23, so the fourteen make 10 x 22 + 4 x 23 = 312. A line of at most 131, less an
// indent of 8, holds 123, so they need at least three lines.
constexpr int kOperaciones = 14;

// Stock with "Artículos" allowed (a sub-option and 14 allowed operations, one barred) and
// "Depósitos" barred with an allowed sub-option under it; Clientes with nothing allowed;
// Facturación with one option. With `nada` every option is barred.
ArbolOpciones arbolDePrueba(bool nada = false)
{
    // State of every node that is not barred for good. Groups keep GrupoCerrado in both variants,
    // so a tree built with `nada` still has its three groups and must list none of them.
    const int si = nada ? ImagenNodo::Barrado : ImagenNodo::Permitido;
    ArbolOpciones a;
    a.Agrego({}, QStringLiteral("C2"), QStringLiteral("Stock"), ImagenNodo::GrupoCerrado);
    a.Agrego(QStringLiteral("C2"), QStringLiteral("M201"), QStringLiteral("Artículos"), si);
    a.Agrego(QStringLiteral("M201"), QStringLiteral("M20101"), QStringLiteral("Precios de Venta"),
             si);
    a.Agrego(QStringLiteral("C2"), QStringLiteral("M202"), QStringLiteral("Depósitos"),
             ImagenNodo::Barrado);
    // Allowed in itself but hung from a barred option: a listing that looked only at each node's
    // own state would print it, so this node proves that a bar also hides what lies below it.
    a.Agrego(QStringLiteral("M202"), QStringLiteral("M20201"), QStringLiteral("Bajo barrado"), si);
    a.Agrego({}, QStringLiteral("C3"), QStringLiteral("Clientes"), ImagenNodo::GrupoCerrado);
    a.Agrego(QStringLiteral("C3"), QStringLiteral("M301"), QStringLiteral("Maestro"),
             ImagenNodo::Barrado);
    a.Agrego({}, QStringLiteral("C4"), QStringLiteral("Facturación"), ImagenNodo::GrupoCerrado);
    a.Agrego(QStringLiteral("C4"), QStringLiteral("M401"), QStringLiteral("Facturas"), si);
    // Keys run from BM201AR00 to BM201AR13, padded to two digits, so none meets the barred
    // BM201AR99. The captions end in a blank that the expected lines do not have, which checks
    // that the listing trims it.
    for (int i = 0; i < kOperaciones; ++i)
        a.Agrego(QStringLiteral("M201"), QStringLiteral("BM201AR%1").arg(i, 2, 10, QChar(u'0')),
                 QStringLiteral("Operación número %1 ").arg(i), si);
    a.Agrego(QStringLiteral("M201"), QStringLiteral("BM201AR99"), QStringLiteral("Barrada"),
             ImagenNodo::Barrado);
    return a;
}

// The lines of a text listing, in the program's code page, CR LF taken off.
QStringList lineasDe(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lineas = CodePage::desdeWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    // A file ending in CR LF splits into one empty piece too many. Only that one is dropped, so
    // "a", CR LF, CR LF still gives two lines, and blank lines at the end of a page are kept for
    // the tests to see. A file that cannot be opened gives an empty list.
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

// The outline of a workbook's first sheet: each row's level (rows from 1; none is 0) and
// whether summary rows stand above their details; and the widths of its columns (from 1).
struct Esquema
{
    // Only rows that carry an outline level are entered, so comparing the whole map also proves
    // that the remaining rows have none.
    std::map<int, int> niveles;
    bool resumenArriba = false;
    std::map<int, double> anchos;
};

// Reads the outline straight from the sheet's XML inside the package, because the cells that
// LibroDeCalculo reads back in these tests tell nothing of levels or widths. Gives no value when
// the part is missing or is not well formed, so that a test does not take a broken book for a book
// without outline.
std::optional<Esquema> esquemaDe(const QString &ruta)
{
    const QByteArray xml = ParteDelPaquete(ruta, "xl/worksheets/sheet1.xml");
    Esquema e;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = x.attributes();
        // Summary rows stand below unless the sheet says otherwise, so only an explicit "0" counts
        // as above; a missing attribute reads as empty and leaves the flag false. In the next
        // branch one col element may cover several columns: min 1 and max 5 enter the same width
        // for columns 1 to 5.
        if (x.name() == u"outlinePr")
            e.resumenArriba = a.value(QLatin1String("summaryBelow")) == u"0";
        else if (x.name() == u"col")
            for (int c = a.value(QLatin1String("min")).toInt();
                 c <= a.value(QLatin1String("max")).toInt(); ++c)
                e.anchos[c] = a.value(QLatin1String("width")).toDouble();
        else if (x.name() == u"row" && a.hasAttribute(QLatin1String("outlineLevel")))
            e.niveles[a.value(QLatin1String("r")).toInt()] =
                a.value(QLatin1String("outlineLevel")).toInt();
    }
    // The error is looked at after the loop because the reader also reports its end when it meets
    // malformed XML; without this check half an outline would be returned as if it were complete.
    if (x.hasError() || xml.isEmpty())
        return std::nullopt;
    return e;
}

// The listing of the users on one destination, each with the tree given; the file's path is
// the text destinations' own.
class ListadoEsquema : public testing::Test
{
protected:
    void SetUp() override
    {
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur S.A.");
        // VersionExcel is global, so its former value is kept here for TearDown to put back, and
        // the tests that follow are not affected.
        m_version = std::exchange(VersionExcel, 1);
    }
    void TearDown() override
    {
        VersionExcel = m_version;
        DatosGenerales = {};
        // A cancelled listing leaves "FIN" in this global; clearing it keeps one test's
        // cancellation from showing in the next.
        CodigoConsulta.clear();
    }

    // Opens the destination and lists the users on it, returning what Listado answers: true when
    // the listing is kept, false when it was cancelled or had nobody to list. The tests pass "A"
    // for plain text, "C" for a delimited file and "E" for a workbook.
    bool listo(const QString &destino, const QList<ArchivoUsuarios::Usuario> &usuarios,
               const QList<ArbolOpciones> &arboles, const std::function<bool()> &cancelar = {},
               qint32 hastaHoja = 0)
    {
        // Started afresh on each call, since one test lists several times with the same record and
        // must not carry pages or flags over.
        r = RegistroListado{};
        r.Destino = destino;
        r.Ruta = ruta();
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        EXPECT_FALSE(r.Cancelado);
        // Set after the opening, so that the limit in force is the one the test gives, whatever
        // the opening left there. With 0 both users come out; with 1 the listing ends at the first
        // page.
        r.HastaHoja = hastaHoja;
        // Trees are matched to users by position, so `arboles` needs one entry for each user. The
        // function hands out references into that list, which outlives the call.
        return EsquemaSeguridad::Listado(
            r, usuarios, [&arboles](qsizetype i) -> const ArbolOpciones & { return arboles[i]; },
            cancelar);
    }
    // The delimited listing uses this same path in spite of its extension. The workbook test does
    // not: its file is the one answered to the file dialog.
    QString ruta() const { return m_dir.filePath(QStringLiteral("esquema.txt")); }

    QTemporaryDir m_dir;
    DialogosDePrueba dialogos;
    RegistroListado r;
    qint32 m_version = 0;
};

TEST_F(ListadoEsquema, LasLineasDelTextoConSuDetalleSusOpcionesYSusOperaciones)
{
    ASSERT_TRUE(listo(QStringLiteral("A"), dosUsuarios(), {arbolDePrueba(), arbolDePrueba(true)}));
    const QStringList lineas = lineasDe(ruta());
    ASSERT_FALSE(lineas.isEmpty());
    for (const QString &l : lineas)
        EXPECT_LT(l.size(), 132) << l.toStdString();

    // The heading is centred on 132 columns: ANA's is 40 characters long, which leaves (132 - 40)
    // / 2 = 46 blanks before it. BETO's has 41 and the division drops the half, so it gets 45.
    const qsizetype ana = lineas.indexOf(
        QString((132 - 40) / 2, u' ') + QStringLiteral("Esquema de Seguridad para el Usuario ANA"));
    ASSERT_EQ(ana, 2) << lineas.join(u'\n').toStdString();
    EXPECT_EQ(lineas[0], QStringLiteral("Ferretería del Sur S.A."));
    EXPECT_EQ(lineas[1], QStringLiteral("Fecha : 17/12/2026").leftJustified(116) +
                             QStringLiteral("Hoja Nro:    1"));
    const QString rayas(131, u'-');
    // What must follow the heading line by line, up to the first operation. The ten previous dates
    // go five to a line: ANA's two with three empty ones, then five empty ones.
    const QStringList esperadas = {
        QStringLiteral("Nivel: 5      Fecha de Alta: 05/01/2026      Fecha de la contraseña "
                       "actual: 02/11/2026"),
        QStringLiteral("SI puede cambiar la contraseña          Debe cambiar la contraseña en el "
                       "próximo ingreso al sistema"),
        QStringLiteral("La contraseña expira                    USUARIO INHABILITADO"),
        QString(),
        QStringLiteral("Fechas de últimos cambios de contraseñas : 02/11/2026   01/06/2026   ") +
            QStringList(3, kSinFecha).join(QStringLiteral("   ")),
        QString(41, u' ') + QStringList(5, kSinFecha).join(QStringLiteral("   ")),
        rayas,
        QStringLiteral("Opciones Habilitadas"),
        rayas,
        QString(),
        QStringLiteral("Stock"),
        QStringLiteral("+---Artículos"),
        QStringLiteral("    +---Precios de Venta"),
    };
    for (qsizetype i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(lineas.value(ana + 1 + i), esperadas[i]) << i;

    // The operations wrap before the line's width, under the indent of their depth; the
    // barred one and everything under a barred option stay out, as does a group with nothing
    // allowed.
    QString operaciones;
    // First line after the thirteen expected ones. From here `l` walks over the wrapped operations
    // and ends on the line that follows them.
    qsizetype l = ana + 1 + esperadas.size();
    ASSERT_TRUE(lineas.value(l).startsWith(QStringLiteral("    +---Operación número 0----")));
    // Eight characters are taken off each line: the first has four blanks and "+---", the others
    // eight blanks. Joined again, the pieces no longer depend on where the lines were broken.
    operaciones = lineas[l].mid(8);
    // The loop moves `l` before testing it, so it stops on the first line without the indent. Past
    // the last line value() gives an empty string, which stops it too.
    while (lineas.value(++l).startsWith(QString(8, u' ')))
        operaciones += lineas[l].mid(8);
    EXPECT_GT(l - (ana + 1 + esperadas.size()), 1) << "wrapped over more than one line";
    QString todas;
    // Comparing with the whole run shows that no operation was lost, repeated, cut or moved by the
    // wrapping. Each one, the last included, is followed by its four dashes.
    for (int i = 0; i < kOperaciones; ++i)
        todas += QStringLiteral("Operación número %1----").arg(i);
    EXPECT_EQ(operaciones, todas);
    EXPECT_EQ(lineas.value(l), QString());
    // Facturación comes right after the blank line that closes Stock: Clientes, whose only option
    // is barred, leaves neither a caption nor a gap.
    EXPECT_EQ(lineas.value(l + 1), QStringLiteral("Facturación"));
    EXPECT_EQ(lineas.value(l + 2), QStringLiteral("+---Facturas"));
    const QString texto = lineas.join(u'\n');
    for (const char *fuera : {"Barrada", "Bajo barrado", "Depósitos", "Clientes", "Maestro"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(fuera))) << fuera;

    // BETO, with nothing allowed, starts a page of his own: heading, detail block and the
    // options' heading with no option; ten empty previous-password dates.
    const qsizetype beto =
        lineas.indexOf(QString((132 - 41) / 2, u' ') +
                       QStringLiteral("Esquema de Seguridad para el Usuario BETO"));
    ASSERT_GT(beto, l);
    EXPECT_EQ(lineas[beto - 1], QStringLiteral("Fecha : 17/12/2026").leftJustified(116) +
                                    QStringLiteral("Hoja Nro:    2"));
    // Counted from BETO's heading at 0, the detail block takes 1 to 6, the dashes 7 and 9 with the
    // options' heading between them at 8, so from 10 on there may only be blank lines.
    const QStringList hoja = lineas.mid(beto);
    EXPECT_EQ(hoja.join(u'\n').count(kSinFecha), 10);
    EXPECT_EQ(hoja.value(8), QStringLiteral("Opciones Habilitadas"));
    for (const QString &resto : hoja.mid(10))
        EXPECT_TRUE(resto.isEmpty()) << resto.toStdString();
}

TEST_F(ListadoEsquema, LosArchivosDelimitadosLlevanUnaFilaPorOpcionYPorOperacion)
{
    QList<ArchivoUsuarios::Usuario> usuarios = dosUsuarios();
    usuarios.removeLast();
    ASSERT_TRUE(listo(QStringLiteral("C"), usuarios, {arbolDePrueba()}));
    const QStringList lineas = lineasDe(ruta());
    // The separator is asked of the program instead of written here, because the listing uses the
    // one in force where the test runs.
    const QString s = SeparadorListaActual();
    ASSERT_GE(lineas.size(), 5) << lineas.join(u'\n').toStdString();
    EXPECT_EQ(lineas[0], QStringLiteral("Usuario") + s + QStringLiteral("Opciones Habilitadas"));
    EXPECT_EQ(lineas[1], QStringLiteral("ANA") + s + QStringLiteral("Stock"));
    EXPECT_EQ(lineas[2], QStringLiteral("ANA") + s + QStringLiteral("Stock") + s +
                             QStringLiteral("Artículos"));
    EXPECT_EQ(lineas[3], QStringLiteral("ANA") + s + QStringLiteral("Stock") + s +
                             QStringLiteral("Artículos") + s + QStringLiteral("Precios de Venta"));
    // The two separators in a row are the empty sub-option column: an operation goes in the fifth
    // field, after user, group, option and sub-option, even when it hangs directly from the
    // option.
    for (int i = 0; i < kOperaciones; ++i)
        EXPECT_EQ(lineas.value(4 + i), QStringLiteral("ANA") + s + QStringLiteral("Stock") + s +
                                           QStringLiteral("Artículos") + s + s +
                                           QStringLiteral("Operación número %1").arg(i));
    EXPECT_EQ(lineas.value(4 + kOperaciones),
              QStringLiteral("ANA") + s + QStringLiteral("Facturación"));
    // Four lines up to the sub-option, fourteen operations, and the group Facturación with its one
    // option: 20 in all. The exact count shows that nothing barred got a row.
    EXPECT_EQ(lineas.size(), 4 + kOperaciones + 2);
}

TEST_F(ListadoEsquema, LaPlanillaAgrupaLasOpcionesPorProfundidadConElResumenArriba)
{
    const QString libro = m_dir.filePath(QStringLiteral("esquema.xlsx"));
    // The answer has to be waiting before the listing is opened, since choosing the workbook as
    // destination asks for its file.
    dialogos.respondoArchivo(libro);
    ASSERT_TRUE(listo(QStringLiteral("E"), dosUsuarios(), {arbolDePrueba(), arbolDePrueba(true)}));
    LibroDeCalculo lector;
    ASSERT_TRUE(lector.abro(libro)) << lector.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(lector.leoHoja(lector.hojas().first(), celdas));
    // A row or column that was not written gives an invalid value instead of an access out of
    // range, so a short sheet fails the comparison and the test goes on.
    const auto celda = [&celdas](std::size_t fila, qsizetype columna) {
        return fila < celdas.size() ? celdas[fila].value(columna) : QVariant();
    };
    // The detail block: labels, values, the previous passwords' dates in column 4.
    EXPECT_EQ(celda(0, 0), QVariant(QStringLiteral("Fecha de Listado :")));
    EXPECT_EQ(celda(0, 1).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(celda(0, 2), QVariant(QStringLiteral("Fechas de Cambio")));
    EXPECT_EQ(celda(0, 3).toDate(), QDate(2026, 11, 2));
    EXPECT_EQ(celda(1, 2), QVariant(QStringLiteral("de Contraseñas")));
    EXPECT_EQ(celda(1, 3).toDate(), QDate(2026, 6, 1));
    EXPECT_EQ(celda(2, 1), QVariant(QStringLiteral("ANA")));
    EXPECT_EQ(celda(3, 1), QVariant(QStringLiteral("5")));
    EXPECT_EQ(celda(4, 1), QVariant(QStringLiteral("05/01/2026 09:30"))) << "its time shown";
    EXPECT_EQ(celda(5, 1).toDate(), QDate(2026, 11, 2));
    EXPECT_EQ(celda(6, 0), QVariant(QStringLiteral(
                               "Debe cambiar la contraseña en el próximo ingreso al sistema")));
    EXPECT_EQ(celda(7, 0), QVariant(QStringLiteral("SI puede cambiar la contraseña")));
    EXPECT_EQ(celda(8, 0), QVariant(QStringLiteral("La contraseña expira")));
    EXPECT_EQ(celda(9, 0), QVariant(QStringLiteral("USUARIO INHABILITADO")));
    // The previous dates run down the fourth column from row 0 to row 9. An unused slot is an
    // empty cell here, not the dashes of the text listing.
    EXPECT_FALSE(celda(9, 3).isValid());
    // The "$" row that ends the block is blank.
    EXPECT_TRUE(celdas[10].isEmpty());
    // Then the options' heading once, and the tree: captions by depth, ancestors before them,
    // operations in column 4.
    EXPECT_EQ(celda(11, 0), QVariant(QStringLiteral("Opciones Habilitadas")));
    EXPECT_EQ(celdas[12], (QList<QVariant>{QStringLiteral("Stock")}));
    EXPECT_EQ(celdas[13], (QList<QVariant>{QStringLiteral("Stock"), QStringLiteral("Artículos")}));
    EXPECT_EQ(celdas[14], (QList<QVariant>{QStringLiteral("Stock"), QStringLiteral("Artículos"),
                                           QStringLiteral("Precios de Venta")}));
    // The operations take rows 15 to 28. Their third cell is empty because they hang from the
    // option itself, and the fourth column is kept for operations.
    for (int i = 0; i < kOperaciones; ++i)
        EXPECT_EQ(celdas[std::size_t(15 + i)],
                  (QList<QVariant>{QStringLiteral("Stock"), QStringLiteral("Artículos"), QVariant(),
                                   QStringLiteral("Operación número %1").arg(i)}));
    const std::size_t facturacion = 15 + kOperaciones;
    EXPECT_EQ(celdas[facturacion], (QList<QVariant>{QStringLiteral("Facturación")}));
    EXPECT_EQ(celdas[facturacion + 1],
              (QList<QVariant>{QStringLiteral("Facturación"), QStringLiteral("Facturas")}));
    // BETO's block follows, without the heading again, and with no option: its rows for an
    // unset flag keep their twenty blanks, and its "$" row closes the sheet.
    const std::size_t beto = facturacion + 2;
    EXPECT_EQ(celda(beto, 0), QVariant(QStringLiteral("Fecha de Listado :")));
    EXPECT_EQ(celda(beto + 2, 1), QVariant(QStringLiteral("BETO")));
    EXPECT_EQ(celda(beto + 6, 0), QVariant(QString(20, QLatin1Char(' '))));
    EXPECT_EQ(celda(beto + 9, 0), QVariant(QString(20, QLatin1Char(' '))));
    // BETO's block starts at row 31 and its ten rows end the sheet at 41. The blank row that
    // closes a block is not counted here, as no content comes after it.
    EXPECT_EQ(celdas.size(), beto + 10);

    const std::optional<Esquema> esquema = esquemaDe(libro);
    ASSERT_TRUE(esquema);
    EXPECT_TRUE(esquema->resumenArriba);
    // Sheet rows count from 1 and `celdas` from 0: Artículos is celdas[13] and so row 14, and the
    // operations are rows 16 to 29. The groups, rows 13 and 30, have no level and must be absent.
    std::map<int, int> niveles{{14, 1}, {15, 2}, {31, 1}};
    for (int i = 0; i < kOperaciones; ++i)
        niveles[16 + i] = 3;
    EXPECT_EQ(esquema->niveles, niveles);
    // A column without a width counts as 0, which fails the comparison; asking the map for it
    // directly would throw.
    for (int c = 1; c <= 5; ++c)
        EXPECT_NEAR(esquema->anchos.count(c) ? esquema->anchos.at(c) : 0.0, 20.0, 0.72)
            << "column " << c;
}

TEST_F(ListadoEsquema, CancelarPreguntaYSoloSiSeConfirmaSeDescarta)
{
    // Asked at the third node: No goes on from the next node, and the listing is kept.
    int nodos = 0;
    // True exactly once, at the third call, since the count goes on past 3. This stands for a user
    // who presses the button a single time.
    const auto cancelo = [&nodos] { return ++nodos == 3; };
    int preguntas = 0;
    // Builds the cancelling function for a given answer. The answer is copied into the inner
    // function, because the parameter ends when this call returns; the counters are shared by
    // reference so that the test can read and reset them.
    const auto pregunto = [&](Dialogos::Respuesta respuesta) {
        return [&, respuesta] {
            if (!cancelo())
                return false;
            ++preguntas;
            return respuesta == Dialogos::Respuesta::Si;
        };
    };
    ASSERT_TRUE(listo(QStringLiteral("A"), dosUsuarios(), {arbolDePrueba(), arbolDePrueba()},
                      pregunto(Dialogos::Respuesta::No)));
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(lineasDe(ruta()).join(u'\n').contains(QStringLiteral("Artículos")));
    // The file kept by the first run is removed, so that its absence later can only come from the
    // second. The count of nodes goes back to 0 as well; left past 3, it would not ask again.
    QFile::remove(ruta());
    nodos = 0;
    EXPECT_FALSE(listo(QStringLiteral("A"), dosUsuarios(), {arbolDePrueba(), arbolDePrueba()},
                       pregunto(Dialogos::Respuesta::Si)));
    EXPECT_FALSE(QFile::exists(ruta())) << "a cancelled listing is discarded";
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    // Nobody to list: nothing printed, nothing kept.
    EXPECT_FALSE(listo(QStringLiteral("A"), {}, {}));
    EXPECT_FALSE(QFile::exists(ruta()));
}

TEST_F(ListadoEsquema, LaUltimaHojaPedidaTerminaElListadoYLoConserva)
{
    // ANA fits on page 1 and BETO would open page 2, so a limit of 1 ends the listing between
    // them. Unlike a cancellation this counts as success: the answer is true and the file stays.
    ASSERT_TRUE(
        listo(QStringLiteral("A"), dosUsuarios(), {arbolDePrueba(), arbolDePrueba()}, {}, 1));
    const QString texto = lineasDe(ruta()).join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("Usuario ANA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Usuario BETO")));
}

// "Listar Todos" through the output choice, on a company whose workstation has the program's
// PDF printer.
class EsquemaDeUsuarios : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base class only returns from its own SetUp, so it has
        // to be looked at here before building on a station that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        menu = std::make_unique<MenuDeVentana>();
        DatosGenerales = {};
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur S.A.");
        QList<ArchivoUsuarios::Usuario> usuarios(1);
        usuarios[0].Nombre = QStringLiteral("VENTA");
        usuarios[0].Clave = ArchivoUsuarios::VerificadorDe(QStringLiteral("1111"));
        // With every right filled with 'A' this user ends up with no option at all, which is what
        // the tests expect of VENTA's page and block.
        usuarios[0].Derechos.fill('A');
        // Only VENTA is written to the file, yet the window shows two users: the tests find SUPER
        // in row 0 and VENTA in row 1.
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, {}, usuarios,
                                                  QStringLiteral("U")));
        PerfilUsuario = QStringLiteral("ADMIN").leftJustified(8);
        // A landscape page of small fixed-pitch type, 45 lines a page.
        definoPdf(
            QStringLiteral("Listados PDF"),
            {{31, QStringLiteral("T")}, {34, QStringLiteral("45")}, {62, QStringLiteral("L")}});
        RutinasImpresion::GraboRegistroImpresora(
            QStringLiteral("02"), QStringLiteral("FontSizeComprimida"), QStringLiteral("7"));
        m_version = std::exchange(VersionExcel, 1);
    }
    void TearDown() override
    {
        VersionExcel = m_version;
        menu.reset();
        PerfilUsuario.clear();
        DatosGenerales = {};
        EstacionDePrueba::TearDown();
    }
    // Lists every user ("11") or the selected ones ("10") to the output of that value of the
    // output choice.
    void listo(FRMPassword &v, const QString &salida, const QString &archivo = {},
               const QString &opcion = QStringLiteral("11"))
    {
        // Tells whether the output was really chosen. It stays false if the dialog did not appear,
        // and also if the value is not in the list: findData then gives -1 and the combo is left
        // without a current item.
        bool elegida = false;
        // Prepared before Procesar because the dialog appears within that call; what is prepared
        // here fills it in and accepts it.
        alMostrarse<FRMSalida>([&](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(salida));
            elegida = combo->currentIndex() >= 0;
            if (!archivo.isEmpty())
                s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(archivo);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        v.Procesar(opcion);
        EXPECT_TRUE(elegida) << salida.toStdString();
    }

    std::unique_ptr<MenuDeVentana> menu;
    qint32 m_version = 0;
};

TEST_P(EsquemaDeUsuarios, ListarTodosAlPdfYALaPlanilla)
{
    FRMPassword v;
    dialogos.olvido();
    QMenu *emergente = v.MenuUsuarios();
    for (QAction *a : emergente->actions()) {
        if (a->data().toString() == QLatin1String("10") ||
            a->data().toString() == QLatin1String("11")) {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        }
    }

    // The document goes to the desktop's program, which a fake stands for.
    ProgramaFalso escritorio(QStringLiteral("xdg-open"));
    listo(v, QStringLiteral("I02"));
    // The document is opened through another process, so its argument may arrive after the listing
    // has returned; the wait allows 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !escritorio.argumentos().isEmpty(); }, 30000));
    ASSERT_EQ(escritorio.argumentos().size(), 1) << "the PDF is opened for the user";
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), escritorio.argumentos()[0], QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(60000));
    // pdftotext ends each page with a form feed, so each piece is a page, and the empty one after
    // the last mark is dropped.
    const QStringList hojas =
        QString::fromUtf8(texto.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GT(hojas.size(), 2);
    // Starts at -1 so that the check after the loop covers two cases at once: VENTA not found, and
    // VENTA on the first page, which belongs to SUPER.
    qsizetype venta = -1;
    for (qsizetype h = 0; h < hojas.size(); ++h) {
        for (const QString &linea : hojas[h].split(u'\n'))
            EXPECT_LE(linea.trimmed().size(), 132) << linea.toStdString();
        if (hojas[h].contains(QStringLiteral("Esquema de Seguridad para el Usuario VENTA")))
            venta = h;
    }
    ASSERT_GT(venta, 0) << "SUPER comes first, VENTA on a page of its own";
    EXPECT_FALSE(hojas[venta].contains(QStringLiteral("Usuario SUPER")));
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Esquema de Seguridad para el Usuario SUPER")));
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("+---")));
    EXPECT_TRUE(hojas[0].contains(QString(131, u'-'))) << "the whole width is on the page";
    EXPECT_EQ(hojas[venta].count(kSinFecha), 10);
    EXPECT_FALSE(hojas[venta].contains(QStringLiteral("+---"))) << "VENTA has no option";
    EXPECT_TRUE(v.TABDatos()->isEnabled()) << "the window is back";
    // The text of the first dialog is only read when the check fails, that is, when there is one;
    // the message is not evaluated on success.
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.mostrados().first().texto.toStdString();

    const QString libro = m_dir.filePath(QStringLiteral("esquema.xlsx"));
    dialogos.respondoArchivo(libro);
    listo(v, QStringLiteral("EE"));
    LibroDeCalculo lector;
    ASSERT_TRUE(lector.abro(libro)) << lector.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(lector.leoHoja(lector.hojas().first(), celdas));
    const std::optional<Esquema> esquema = esquemaDe(libro);
    ASSERT_TRUE(esquema);
    EXPECT_TRUE(esquema->resumenArriba);
    std::vector<std::size_t> bloques;
    for (std::size_t f = 0; f < celdas.size(); ++f)
        if (celdas[f].value(0) == QVariant(QStringLiteral("Fecha de Listado :")))
            bloques.push_back(f);
    ASSERT_EQ(bloques.size(), 2u);
    EXPECT_EQ(celdas[bloques[0] + 2].value(1), QVariant(QStringLiteral("SUPER")));
    EXPECT_EQ(celdas[bloques[1] + 2].value(1), QVariant(QStringLiteral("VENTA")));
    EXPECT_EQ(celdas.size(), bloques[1] + 10) << "VENTA has no option";
    // Looks for the options' heading between the two blocks. If it is not there the search stops
    // at VENTA's first row, and the check that follows fails.
    std::size_t cabecera = bloques[0];
    while (cabecera < bloques[1] &&
           celdas[cabecera].value(0) != QVariant(QStringLiteral("Opciones Habilitadas")))
        ++cabecera;
    ASSERT_LT(cabecera, bloques[1]) << "the options' heading after SUPER's block";
    // Every option row is grouped by its depth, every operation three deep.
    int operaciones = 0;
    for (std::size_t f = cabecera + 1; f < bloques[1]; ++f) {
        // The outline counts rows from 1, hence the + 1. A row not in the map is a group, at level
        // 0.
        const auto nivel = esquema->niveles.find(int(f) + 1);
        const int n = nivel == esquema->niveles.end() ? 0 : nivel->second;
        // The level of a row must equal the index of its last filled column: a group ends in
        // column 0, its option in 1, a sub-option in 2 and an operation in 3.
        const qsizetype ultima = celdas[f].size() - 1;
        if (n == 3) {
            ++operaciones;
            EXPECT_EQ(ultima, 3) << f;
        } else {
            EXPECT_EQ(ultima, n) << f;
        }
    }
    EXPECT_GT(operaciones, 0);
}

TEST_P(EsquemaDeUsuarios, CancelarDuranteElListadoPreguntaYDescartaElArchivo)
{
    FRMPassword v;
    dialogos.olvido();
    const QString archivo = m_dir.filePath(QStringLiteral("esquema.txt"));
    // "&Cancelar" while the second user is being listed.
    QObject::connect(v.Tabla()->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged,
                     &v, [&v] {
                         if (!v.TABDatos()->isEnabled())
                             v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
                     });
    // The same button must stop only the listing, so this notes whether the dialog itself was
    // rejected.
    bool cerrada = false;
    QObject::connect(&v, &QDialog::rejected, &v, [&cerrada] { cerrada = true; });
    dialogos.respondo(Dialogos::Respuesta::Si);
    listo(v, QStringLiteral("AA"), archivo);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Está seguro que desea cancelar el listado ?"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Usuarios y Contraseñas"));
    EXPECT_FALSE(QFile::exists(archivo)) << "a cancelled listing is discarded";
    EXPECT_FALSE(cerrada) << "the window stays";
    EXPECT_TRUE(v.TABDatos()->isEnabled());
    EXPECT_EQ(v.Tabla()->FilaActual(), 0) << "back to the row current at the start";
}

TEST_P(EsquemaDeUsuarios, ListarSoloElUsuarioElegido)
{
    FRMPassword v;
    // SUPER stands in row 0, so choosing row 1 tells a listing of the chosen user from one that
    // takes the first.
    v.Tabla()->setFilaActual(1);
    ASSERT_EQ(v.Tabla()->Texto(1, 0), QStringLiteral("VENTA"));
    const QString archivo = m_dir.filePath(QStringLiteral("venta.txt"));
    listo(v, QStringLiteral("AA"), archivo, QStringLiteral("10"));
    const QString texto = lineasDe(archivo).join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("Esquema de Seguridad para el Usuario VENTA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("SUPER")));
    EXPECT_EQ(v.Tabla()->FilaActual(), 1);
}

TEST_P(EsquemaDeUsuarios, ListarLosElegidosEnElOrdenEnQueSeEligieron)
{
    FRMPassword v;
    ASSERT_EQ(v.Tabla()->Texto(0, 0), QStringLiteral("SUPER"));
    ASSERT_EQ(v.Tabla()->Texto(1, 0), QStringLiteral("VENTA"));
    QItemSelectionModel *seleccion = v.Tabla()->Vista()->selectionModel();
    // Each row is added to the selection without clearing it, from the bottom up, so the order of
    // selection is the reverse of the order in the grid.
    for (int f : {1, 0})
        seleccion->select(v.Tabla()->Vista()->model()->index(f, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString archivo = m_dir.filePath(QStringLiteral("elegidos.txt"));
    listo(v, QStringLiteral("AA"), archivo, QStringLiteral("10"));
    const QString texto = lineasDe(archivo).join(u'\n');
    const qsizetype venta =
        texto.indexOf(QStringLiteral("Esquema de Seguridad para el Usuario VENTA"));
    const qsizetype super =
        texto.indexOf(QStringLiteral("Esquema de Seguridad para el Usuario SUPER"));
    // A heading that is not found gives -1, which would pass the comparison of positions below;
    // both have to be there first.
    ASSERT_GE(venta, 0);
    ASSERT_GE(super, 0);
    EXPECT_LT(venta, super) << "VENTA was selected first";
}

// The TEST_P cases above run only once their fixture is instantiated, here with the database
// engines of the test suite.
TMOX_MOTORES_DE_PRUEBA(EsquemaDeUsuarios);

} // namespace
