// The month's end on the demo company, through the windows as a new user walks it: the month's
// sales, collections, purchases and payments made first, then the tax files, the bank payments
// and their file, the bank statement and its reconciliation, petty cash, the funds closing, the
// accounting export and the listings.

#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EnvioMailMAPI.h"
#include "FRMAsiento.h"
#include "FRMCierres.h"
#include "FRMConciliacion.h"
#include "FRMExtractos.h"
#include "FRMFondoFijo.h"
#include "FRMGenBancos.h"
#include "FRMListFondos.h"
#include "FRMListadoCtaCte.h"
#include "FRMListadosArticulos.h"
#include "FRMOPCarga2.h"
#include "FRMOrdenPago.h"
#include "FRMSMSucursal.h"
#include "FRMSalida.h"
#include "FRMSoporteMagnetico.h"
#include "FRMSoporteMagneticoClt.h"
#include "FRMSoporteMagneticoResumen.h"
#include "ImpresorasEstacion.h"
#include "LibroDeCalculo.h"
#include "ListaOpciones.h"
#include "ParametrosBancos.h"
#include "ProgramaFalso.h"
#include "RecorridoDeLaDemo.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "TextoDePdf.h"
#include "VentanasCITI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Walks one month of a demo company from its vouchers to its closing, and checks each step by the
// files, rows or printed text it leaves. The vouchers come first, and pagoPorBanco fixes the two
// bank amounts that archivoBanco, concilio and listadoFondos look for later. The window helpers
// arm their answers before the action that opens a dialog, then read back what was written. Files
// are cut into records by Registros and into named fields by LeoRegistro. The methods share the
// summary rows, the output folder and the two amounts, so their order in the test body matters.
class CierreDelMes : public RecorridoDeLaDemo
{
protected:
    CierreDelMes() : RecorridoDeLaDemo("cierre_del_mes") {}

    // The rows of the summary of generated files a run shows: name, description, records.
    QList<QStringList> resumen;
    // Only arms a handler, so it has to be called before the action that ends in the summary
    // window. The rows are appended to resumen, not put in place of the old ones; a caller that
    // runs a second window clears the list first, or the earlier file names would still be in the
    // comparison.
    void leoResumen()
    {
        alMostrarse<FRMSoporteMagneticoResumen>([this](FRMSoporteMagneticoResumen *r) {
            QTableWidget *t = r->Tabla();
            for (int f = 0; f < t->rowCount(); ++f) {
                QStringList fila;
                // A cell without an item reads as an empty string, so a row keeps one entry per
                // column. archivoBanco relies on this when it compares a whole row of four whose
                // last entry is empty.
                for (int c = 0; c < t->columnCount(); ++c)
                    fila << (t->item(f, c) ? t->item(f, c)->text() : QString());
                resumen << fila;
            }
            captura(r, "resumen");
            // The summary is closed from inside the handler, because no later step of the callers
            // touches it.
            r->accept();
        });
    }
    // First day of the current month. It is declared before hasta, which is computed from it;
    // members are initialised in the order of their declaration, so swapping the two would compute
    // hasta from an uninitialised date.
    const QDate desde{QDate::currentDate().year(), QDate::currentDate().month(), 1};
    // Last day of the month whatever its length: one month on from the first, then one day back.
    // From 1 February 2024 this goes to 1 March and back to 29 February.
    const QDate hasta = desde.addMonths(1).addDays(-1);

    // The invoice of the supplier registered in Buenos Aires paid through the bank, its gross
    // income withheld: part by transfer, the rest by an own cheque; both lines credit the bank's
    // funds account and carry the supplier.
    void pagoPorBanco();
    // The Credicoop file of the own cheques paid through the bank.
    void archivoBanco();
    // The month's CITI sales and purchases files.
    void citi();
    // The month's VAT books for the tax authority: sales and purchases.
    void librosIva();
    // The income-tax withholdings made in the month, and the gross income withheld in Buenos
    // Aires.
    void retenciones();
    // The bank's statement of the month imported from its download file, and the payments
    // through the bank reconciled with it.
    void concilio();
    // A petty-cash rendering paid from the cash box: one supplier invoice of office expenses.
    void rindo();
    // The funds closing: the month's fund movements as one summarised accounting entry.
    void cierroFondos();
    // The customers' accounting entry of the month's sale.
    void exportoAsiento();
    // The customers' current account, the valued stock and the bank account's ledger, each to
    // PDF and to a workbook.
    void listadoCuentas();
    void listadoStock();
    void listadoFondos();
    // A listing of the window a menu item opens, run twice with the choices `preparo` makes: to
    // the workstation's PDF printer, the file the status bar names read back as its text; and to
    // the workbook, saved under the name given and read back by the workbook reader.
    struct Listado
    {
        // Text of the PDF made by the first of the two runs.
        QString texto;
        // Cells of the first sheet of the workbook. They stay empty when the workbook has no
        // sheets, and the title lookup in the callers then finds nothing.
        LibroDeCalculo::Celdas celdas;
        // Messages of both runs in order, those of the PDF run first. A window that reports its
        // end therefore leaves the same text twice.
        QStringList mensajes;
    };
    // The name given serves for the screen capture, the kept copy of the PDF and the workbook. The
    // answers are replayed in full for each of the two runs, so the list holds what one run needs,
    // not two.
    template <class Ventana>
    Listado listo(const char *menu, const QStringList &camino, const char *nombre,
                  const std::function<void(Ventana *)> &preparo,
                  const QList<Dialogos::Respuesta> &respuestas = {});
    // A supplier- or customer-side files window of the menu given, run with the choices
    // `preparo` makes, its summary read.
    template <class Ventana>
    void corroSoporte(const char *menu, const QString &submenu,
                      const std::function<void(Ventana *)> &preparo);
    // Ends in a slash, as file names are simply appended to it. The test body sets it after
    // archivoBanco, which uses a folder of its own; every method that reads it must run after that
    // point.
    QString archivos; // the folder the month's files are written to
    // Amounts of the transfer and of the own cheque, set by pagoPorBanco: 60000 and 56713.40. They
    // are zero before it runs, so the steps that look for them in files and listings depend on it.
    double m_transferencia = 0, m_cheque = 0;
};

// A fixed-width record read back field by field: each field its name, first position (from 1)
// and length, as the receiver's published design gives them.
struct Campo
{
    // Key of the field in the map LeoRegistro returns. Names must differ within one design, since
    // a second insert under the same key replaces the first; that is why a repeated filler is
    // called "ceros 2". They are read as Latin-1, so they are written without accents.
    const char *nombre;
    int desde, largo;
};
using Disenio = std::vector<Campo>;

// The record's fields by the design; the record must be exactly as long as the design's last
// field ends.
QMap<QString, QString> LeoRegistro(const Disenio &d, const QByteArray &registro)
{
    // Cuts the record by position only: no trimming or conversion, so the callers compare the
    // padding as well. A field from 5 with length 10 is taken as mid(4, 10), since the design
    // counts from 1 and the string from 0.
    QMap<QString, QString> campos;
    // Latin-1 gives one character per byte, so the positions of the design hold after an accented
    // letter. Read as UTF-8, the í of a name would not keep that one-to-one match and the later
    // fields could shift.
    const QString texto = QString::fromLatin1(registro);
    int largo = 0;
    for (const Campo &c : d) {
        // On a record that is too short mid returns what there is, or nothing. The field checks
        // then fail with readable values instead of reading past the end.
        campos.insert(QLatin1String(c.nombre), texto.mid(c.desde - 1, c.largo));
        // The furthest end is kept, not the last one listed, so a design may leave gaps between
        // its fields. The entry design in exportoAsiento jumps from position 32 to 69 and still
        // checks the full length, because its last field runs from 100 to 580.
        largo = std::max(largo, c.desde - 1 + c.largo);
    }
    // Not fatal: the fields are still returned, so a wrong length is reported along with the
    // fields it displaced.
    EXPECT_EQ(texto.size(), largo) << texto.toStdString();
    return campos;
}

// The records of a file, each ended by `fin`.
QList<QByteArray> Registros(const QString &ruta, const QByteArray &fin = "\r\n")
{
    QFile f(ruta);
    // ASSERT macros need a function that returns void, so the failure is added by hand and an
    // empty list returned. The callers' checks of the count or of the lines then fail too.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << ruta.toStdString();
        return {};
    }
    QList<QByteArray> registros;
    const QByteArray todo = f.readAll();
    // The last record must be closed like the others. An empty file passes here and yields no
    // records, which leaves it to the caller to say how many it expects.
    EXPECT_TRUE(todo.isEmpty() || todo.endsWith(fin)) << ruta.toStdString();
    // Splits at the last byte of the terminator and then drops a leading byte of a two-byte one.
    // "a\r\nb\r\n" is cut into "a\r", "b\r" and an empty tail, and gives "a" and "b". With "\r"
    // alone the pieces are already whole. An empty line ended by "\r\n" still counts as an empty
    // record, because its "\r" is there when the emptiness is tested.
    for (const QByteArray &r : todo.split(fin.back()))
        if (!r.isEmpty())
            registros << (fin.size() == 2 && r.endsWith(fin.front()) ? r.chopped(1) : r);
    return registros;
}

// The output options answered with the destination given: "IPD" the workstation's PDF printer,
// "EE" the workbook.
void Salida(const QString &destino)
{
    // The destination is captured by value because the handler runs after this function has
    // returned.
    alMostrarse<FRMSalida>([destino](FRMSalida *s) {
        auto *impresoras = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        // findData gives -1 for a destination that is not offered, which leaves the combo without
        // a selection. The next check reports it without stopping, so the button is still clicked
        // and the window is not left waiting.
        impresoras->setCurrentIndex(impresoras->findData(destino));
        EXPECT_GE(impresoras->currentIndex(), 0) << destino.toStdString();
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
}

void SalidaEnPdf()
{
    Salida(QStringLiteral("IPD"));
}

// The row of the cells whose column `columna` (from 0) holds `texto`; none when no row does.
const QList<QVariant> *Fila(const LibroDeCalculo::Celdas &celdas, int columna, const QString &texto)
{
    // The first match wins, so the text looked for must be unique in its column or the first row
    // must be the one wanted. A row that is too short, or a column of -1 from a title not found,
    // reads as empty text and does not match. The pointer returned points into the cells received
    // and is good only while they live unchanged.
    for (const QList<QVariant> &f : celdas)
        if (f.value(columna).toString().trimmed() == texto)
            return &f;
    return nullptr;
}

// Opens the window once, lets preparo fill it, and accepts it twice with the same choices: first
// to PDF, then to the workbook. Both outputs thus come from one set of fields. The workbook is
// read after the window has closed, and the caller compares text and cells with the database or
// with known figures.
template <class Ventana>
CierreDelMes::Listado CierreDelMes::listo(const char *menu, const QStringList &camino,
                                          const char *nombre,
                                          const std::function<void(Ventana *)> &preparo,
                                          const QList<Dialogos::Respuesta> &respuestas)
{
    Listado l;
    // Built from the shared folder, so that must be set before any listing runs.
    const QString libro = archivos + QLatin1String(nombre) + QStringLiteral(".xlsx");
    const bool mostrada = enDialogo<Ventana>(menu, camino, [&](Ventana *v) {
        preparo(v);
        captura(v, nombre);
        {
            // The desktop's opener, a stand-in that notes the file it was handed.
            ProgramaFalso abridor(QStringLiteral("xdg-open"));
            // The choice of output and the replies are put in place before Aceptar, because the
            // dialogs they answer come up while it runs.
            SalidaEnPdf();
            for (const Dialogos::Respuesta r : respuestas)
                dialogos.respondo(r);
            v->Aceptar();
            DescartoRespuestasPendientes();
            // The opener's arguments are polled for up to 30 seconds instead of being read at
            // once, so the file may be handed over after Aceptar has returned.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !abridor.argumentos().isEmpty(); }, 30000));
            // value(0) gives an empty name if the wait ran out, so the checks below fail instead
            // of indexing an empty list.
            const QString archivo = abridor.argumentos().value(0);
            // The user is told where it went, under a name of its own in the printer's folder.
            EXPECT_EQ(ventana->statusBar()->currentMessage(),
                      QStringLiteral("Se generó el archivo PDF ") +
                          QDir::toNativeSeparators(archivo));
            // absolutePath comes without a final slash, while the folder it is compared with has
            // one.
            EXPECT_EQ(QFileInfo(archivo).absolutePath() + u'/', pdf);
            l.texto = TextoDePdf(archivo);
            // QFile::copy does not overwrite, so a capture left by an earlier run has to go first
            // or the old PDF would stay in its place.
            QFile::remove(capturas + QLatin1String(nombre) + QStringLiteral(".pdf"));
            QFile::copy(archivo, capturas + QLatin1String(nombre) + QStringLiteral(".pdf"));
        }
        // mensajes() hands over what was said since it was last called, as concilio shows by
        // reading one message and then none. Taking it here keeps the texts of the PDF run ahead
        // of those of the workbook run.
        l.mensajes = mensajes();
        Salida(QStringLiteral("EE"));
        // The first run has used up its replies, so the same ones are queued again, followed by
        // the name for the file dialog.
        for (const Dialogos::Respuesta r : respuestas)
            dialogos.respondo(r);
        dialogos.respondoArchivo(libro);
        v->Aceptar();
        DescartoRespuestasPendientes();
        dialogos.sinRespuestas();
        l.mensajes += mensajes();
        v->close();
    });
    // The checks from here on do not stop the function, which has a value to return. If the window
    // or the workbook failed, the caller's ASSERT on the title row ends that listing.
    EXPECT_TRUE(mostrada) << nombre;
    LibroDeCalculo lector;
    EXPECT_TRUE(lector.abro(libro)) << lector.error().toStdString();
    // first() must not be called on an empty list, hence the test before reading the sheet.
    if (!lector.hojas().isEmpty())
        EXPECT_TRUE(lector.leoHoja(lector.hojas().first(), l.celdas))
            << lector.error().toStdString();
    return l;
}

// Takes the invoice's two totals from the database and looks for them in the printed listing and
// in the workbook, so the expected amounts are not written into the test.
void CierreDelMes::listadoCuentas()
{
    const Listado l =
        listo<FRMListadoCtaCte>("MNUCtasCtes", {QStringLiteral("&Composición y Resúmen")},
                                "50_cuentas_clientes", [](FRMListadoCtaCte *v) {
                                    // Every voucher, the settled ones too, in both its currencies
                                    // as stored.
                                    v->Condicion()->setListIndex(0);
                                    v->Moneda()->setListIndex(1);
                                });
    EXPECT_EQ(l.mensajes, QStringList());
    // The invoice at the day's rate, whose column shows it whole; the receipt that paid it.
    const QStringList factura = Columna(QStringLiteral(
        "SELECT CAST(ROUND(TOTALML * 100) AS INTEGER) || ' ' || "
        "CAST(ROUND(TOTALME * 100) AS INTEGER) AS V FROM CTACLI WHERE CODAPLICAD = 'FM'"));
    // Guards the indexing below, and makes sure that a single row of the table carries this code.
    ASSERT_EQ(factura.size(), 1);
    // The row is "local foreign" in whole cents, rounded by the query so that the comparison is
    // between integers. For the sale of 10148.88 that citi() reads, the first number is 1014888.
    const qint64 local = factura[0].section(u' ', 0, 0).toLongLong();
    const qint64 extranjero = factura[0].section(u' ', 1, 1).toLongLong();
    EXPECT_GT(extranjero, 0);
    EXPECT_TRUE(l.texto.contains(QStringLiteral("Listado de Cuentas Corrientes")))
        << l.texto.toStdString();
    EXPECT_TRUE(l.texto.contains(QStringLiteral("0001-00000001 FM"))) << l.texto.toStdString();
    // The rate of 1.000 in its column of six, not stars.
    EXPECT_TRUE(l.texto.contains(QRegularExpression(QStringLiteral(" 001 L +1\\.000 "))))
        << l.texto.toStdString();
    EXPECT_FALSE(l.texto.contains(u'*')) << l.texto.toStdString();
    // Divided by 100.0 and not by 100, or the integer division would lose the cents: 1015 must
    // print as 10.15 and not as 10.
    EXPECT_TRUE(
        l.texto.contains(RutinasImpresion::FormateoImporte(2, extranjero / 100.0).trimmed()))
        << l.texto.toStdString();
    // The workbook: the titles once, then the voucher's row with its rate and amounts as numbers.
    const QList<QVariant> *titulos = Fila(l.celdas, 0, QStringLiteral("Cliente"));
    ASSERT_NE(titulos, nullptr);
    // Columns are found by their title, so the check does not depend on their order. A missing
    // title gives -1, which reads as an empty cell: zero as a number, and no match in Fila.
    const auto columna = [&](const char *titulo) {
        return int(titulos->indexOf(QVariant(QString::fromUtf8(titulo))));
    };
    const QList<QVariant> *fila = Fila(l.celdas, columna("CM"), QStringLiteral("FM"));
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(fila->value(columna("Cambio")).toDouble(), 1000);
    // Amounts read back as doubles are compared as rounded cents, since a value such as 10148.88
    // has no exact binary form.
    EXPECT_EQ(qRound64(fila->value(columna("Importe M.L.")).toDouble() * 100), local);
    EXPECT_EQ(qRound64(fila->value(columna("Importe M.E.")).toDouble() * 100), extranjero);
}

void CierreDelMes::listadoStock()
{
    const Listado l = listo<FRMListadosArticulos>(
        "MNUStock", {QStringLiteral("&Artículos"), QStringLiteral("&Listados de Artículos")},
        "51_stock_valorizado", [](FRMListadosArticulos *v) {
            // The tab in front decides what is listed; the one at index 2 gives the valued stock,
            // as the title checked below confirms.
            v->findChild<QTabWidget *>(QStringLiteral("SSTabDatos"))->setCurrentIndex(2);
        });
    EXPECT_EQ(l.mensajes, QStringList());
    EXPECT_TRUE(l.texto.contains(QStringLiteral("Stock Valorizado"))) << l.texto.toStdString();
    // Every article was asked for: no range is named.
    EXPECT_FALSE(l.texto.contains(QStringLiteral("Desde-Hasta"))) << l.texto.toStdString();
    EXPECT_TRUE(l.texto.contains(QStringLiteral("Tornillo 6 x 40"))) << l.texto.toStdString();
    // The articles sold below the stock they had, by the units sold, in the column of the stock.
    const QList<QVariant> *titulos = Fila(l.celdas, 0, QStringLiteral("Articulo"));
    ASSERT_NE(titulos, nullptr);
    const auto stock = int(titulos->indexOf(QVariant(QStringLiteral("Stock"))));
    // Rejects both a missing title, which gives -1, and position 0, which belongs to the article
    // code.
    ASSERT_GT(stock, 0);
    // Both quantities are negative, 3 and 1 units. An empty or missing cell would read as zero, so
    // it cannot pass for either of them.
    for (const auto &[articulo, unidades] :
         {std::pair{"000000001", -3.0}, std::pair{"000000002", -1.0}}) {
        SCOPED_TRACE(articulo);
        EXPECT_TRUE(l.texto.contains(QLatin1String(articulo))) << l.texto.toStdString();
        const QList<QVariant> *fila = Fila(l.celdas, 0, QLatin1String(articulo));
        ASSERT_NE(fila, nullptr);
        EXPECT_EQ(fila->value(stock).toDouble(), unidades);
    }
}

// Lists one account's ledger for the whole month and looks for the two movements of pagoPorBanco,
// with the amounts that method stored. The window asks for one confirmation per run, and listo
// replays the single reply for both.
void CierreDelMes::listadoFondos()
{
    const Listado l = listo<FRMListFondos>(
        "MNUFondos", {QStringLiteral("&Listados de Movimientos")}, "52_mayor_banco",
        [this](FRMListFondos *v) {
            v->OPTListado->setListIndex(1); // "Mayor de Cuentas"
            v->TXTFechaD->setValor(desde);
            v->TXTFechaH->setValor(hasta);
            // The same code at both ends of the range limits the ledger to the bank's account.
            v->TXTCtaD->setText(QStringLiteral("1101"));
            v->TXTCtaH->setText(QStringLiteral("1101"));
        },
        {Dialogos::Respuesta::Aceptar});
    // One message from the PDF run and one from the workbook run.
    EXPECT_EQ(l.mensajes, (QStringList{QStringLiteral("Proceso Terminado"),
                                       QStringLiteral("Proceso Terminado")}));
    EXPECT_TRUE(l.texto.contains(QStringLiteral("Mayor de Cuentas al ") +
                                 hasta.toString(QStringLiteral("dd/MM/yyyy"))))
        << l.texto.toStdString();
    EXPECT_TRUE(l.texto.contains(QStringLiteral("Banco de la Nación Cta. Cte.")))
        << l.texto.toStdString();
    // The transfer and the cheque of the payment through the bank, each a credit of the account
    // with its value code and number.
    const QList<QVariant> *titulos = Fila(l.celdas, 0, QStringLiteral("FECHA"));
    ASSERT_NE(titulos, nullptr);
    const auto columna = [&](const char *titulo) {
        return int(titulos->indexOf(QVariant(QString::fromUtf8(titulo))));
    };
    // The transfer should read 60000.00 and the cheque 56713.40, that is 6000000 and 5671340 cents
    // in the credit column.
    for (const auto &[codigo, numero, importe] :
         {std::tuple{"TR", "00778899", m_transferencia}, std::tuple{"CP", "00004501", m_cheque}}) {
        SCOPED_TRACE(codigo);
        const QString texto = RutinasImpresion::FormateoImporte(2, importe).trimmed();
        EXPECT_TRUE(l.texto.contains(QLatin1String(codigo) + u' ' + QLatin1String(numero)))
            << l.texto.toStdString();
        EXPECT_TRUE(l.texto.contains(texto)) << texto.toStdString() << l.texto.toStdString();
        // Fila returns the first row with the code, which is enough here: pagoPorBanco has checked
        // that the account holds one movement of each code.
        const QList<QVariant> *fila = Fila(l.celdas, columna("CC."), QLatin1String(codigo));
        ASSERT_NE(fila, nullptr);
        EXPECT_EQ(fila->value(columna("N.COMP.")).toString(), QLatin1String(numero));
        EXPECT_EQ(qRound64(fila->value(columna("CREDITOS")).toDouble() * 100),
                  qRound64(importe * 100));
    }
}

// Runs right after the vouchers and writes to its own folder, since the shared one is not set yet.
// Of the two bank payments only the own cheque belongs in this file, which is why the summary and
// the file hold one record.
void CierreDelMes::archivoBanco()
{
    const QString carpeta = dir.filePath(QStringLiteral("banco")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const int p = ParametrosBancos::Credicoop;
    EXPECT_TRUE(enDialogo<FRMGenBancos>(
        "MNUFondos", {QStringLiteral("Soportes Magnéticos &Bancos")}, [&](FRMGenBancos *v) {
            // The bank's identifier doubles as the index of its tab. The fields are then asked for
            // by name through Control.
            v->TABDatos()->setCurrentIndex(p);
            // The demo's tab holds the bank's funds account and the own cheques.
            EXPECT_EQ(qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTCuenta13")))->text(),
                      QStringLiteral("1101"));
            EXPECT_EQ(qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMValor23")))
                          ->Valor(),
                      QStringLiteral("CP"));
            qobject_cast<EditFecha *>(v->Control(QStringLiteral("TXTFechaD13")))->setValor(desde);
            qobject_cast<EditFecha *>(v->Control(QStringLiteral("TXTFechaH13")))->setValor(hasta);
            qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTPath13")))->setText(carpeta);
            captura(v, "24_soporte_bancos");
            // Both handlers are armed before Continuar, which asks for the printer and shows the
            // summary in the course of the same call.
            SalidaEnPdf();
            leoResumen();
            v->Continuar();
            v->close();
        }));
    EXPECT_EQ(mensajes(), QStringList());
    EXPECT_EQ(resumen, (QList<QStringList>{{QStringLiteral("TRANSFER.TXT"),
                                            QStringLiteral("Transferencia Cuentas Banco Credicoop"),
                                            QStringLiteral("1"), QString()}}));
    // leoResumen only appends, so the rows just checked are dropped before another window adds its
    // own.
    resumen.clear();
    // The own cheque credited to the supplier's account at the same bank, by the bank's design
    // of 192 characters ended by a carriage return.
    const Disenio transferencia = {
        {"tipo de cuenta", 1, 1}, {"banco", 2, 3},        {"cuenta", 5, 10},
        {"digito", 15, 1},        {"importe", 16, 15},    {"razon social", 31, 40},
        {"cuit", 71, 11},         {"referencia", 82, 60}, {"correo", 142, 50}};
    // The terminator is a lone carriage return, so Registros splits on it and trims nothing from
    // the pieces.
    const QList<QByteArray> registros = Registros(carpeta + QStringLiteral("TRANSFER.TXT"), "\r");
    ASSERT_EQ(registros.size(), 1);
    // The fields end at position 191 (142 + 50 - 1); the carriage return that Registros removes is
    // the 192nd character.
    const auto r = LeoRegistro(transferencia, registros.first());
    EXPECT_EQ(r["tipo de cuenta"], QStringLiteral("1"));
    EXPECT_EQ(r["banco"], QStringLiteral("191"));
    EXPECT_EQ(r["cuenta"], QStringLiteral("0120765436"));
    EXPECT_EQ(r["digito"], QStringLiteral("6"));
    // Cents without a decimal point, filled with zeros to 15 digits: 56713.40 becomes
    // 000000005671340.
    EXPECT_EQ(r["importe"], QString::number(qRound64(m_cheque * 100)).rightJustified(15, u'0'));
    EXPECT_EQ(r["razon social"], QStringLiteral("Pinturería del Oeste S.A.").leftJustified(40));
    EXPECT_EQ(r["cuit"], QStringLiteral("30714445517"));
    EXPECT_TRUE(r["referencia"].startsWith(QStringLiteral("Orden de Pago: 0001-00000002")))
        << r["referencia"].toStdString();
    EXPECT_EQ(r["correo"], QStringLiteral("pagos@pintureriadeloeste.com.ar").leftJustified(50));
    // The lines sent are marked with the day they were.
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODCOMP AS V FROM MOVFDOSI WHERE CUENTA='1101' AND "
                                     "FECBANCO IS NOT NULL")),
              QStringList{QStringLiteral("CP")});
}

// The summary's file names and counts, "name records" each.
QStringList Conteos(const QList<QStringList> &resumen)
{
    // Leaves out the description in the second column and keeps the order of the summary, so a run
    // that writes two files is checked for their order as well. A row such as CITIVTA.TXT with one
    // record becomes "CITIVTA.TXT 1".
    QStringList l;
    for (const QStringList &f : resumen)
        l << f.value(0) + u' ' + f.value(2);
    return l;
}

// Fills the dates, lets preparo choose the kind of file, sets the folder and accepts. The summary
// rows are left in resumen for the caller to check, and stay there until the next run clears them.
template <class Ventana>
void CierreDelMes::corroSoporte(const char *menu, const QString &submenu,
                                const std::function<void(Ventana *)> &preparo)
{
    resumen.clear();
    EXPECT_TRUE(enDialogo<Ventana>(menu, {submenu, QStringLiteral("&Soportes Magnéticos")},
                                   [&](Ventana *v) {
                                       v->Campos().setValor(QStringLiteral("TXTDesdeFecha"), desde);
                                       v->Campos().setValor(QStringLiteral("TXTHastaFecha"), hasta);
                                       preparo(v);
                                       // Set after preparo, so whatever the change of type does to
                                       // the fields, Acepto finds this folder in place.
                                       v->Campos().setValor(QStringLiteral("TXTPath"), archivos);
                                       leoResumen();
                                       v->Acepto();
                                       v->close();
                                   }));
    EXPECT_EQ(mensajes(), QStringList());
}

// Runs the sales window and then the purchases one, and reads each file back with its own design.
// The sale gives one record because it has a single VAT rate; the purchases give one for each of
// the two invoices.
void CierreDelMes::citi()
{
    const QString ventas = archivos + QStringLiteral("CITIVTA.TXT");
    resumen.clear();
    EXPECT_TRUE(enDialogo<FRMCITIVentas>(
        "MNUCtasCtes", {QStringLiteral("Soportes Magné&ticos"), QStringLiteral("C.I.&T.I. Ventas")},
        [&](FRMCITIVentas *v) {
            // The previous month is proposed; the month closed is this one.
            EXPECT_EQ(v->TXTDesdeFecha()->Valor(), desde.addMonths(-1));
            v->TXTDesdeFecha()->setValor(desde);
            v->TXTHastaFecha()->setValor(hasta);
            v->TXTArchivo()->setText(ventas);
            captura(v, "30_citi_ventas");
            // Armed before the click, as the summary comes up while the button's work is still
            // going on.
            leoResumen();
            v->CMDAceptar()->click();
            v->close();
        }));
    EXPECT_EQ(mensajes(), QStringList());
    EXPECT_EQ(Conteos(resumen), QStringList{QStringLiteral("CITIVTA.TXT 1")});
    // The sales design: one record per rate of each voucher.
    const Disenio citiVentas = {{"tipo", 1, 1},
                                {"fecha", 2, 8},
                                {"comprobante", 10, 2},
                                {"controlador", 12, 1},
                                {"punto de venta", 13, 4},
                                {"numero", 17, 20},
                                {"hasta", 37, 20},
                                {"documento", 57, 2},
                                {"cuit", 59, 11},
                                {"nombre", 70, 30},
                                {"total", 100, 15},
                                {"otros", 115, 15},
                                {"gravado", 130, 15},
                                {"alicuota", 145, 4},
                                {"iva", 149, 15},
                                {"cero", 164, 15},
                                {"exento", 179, 15},
                                {"ceros", 194, 60},
                                {"moneda", 254, 2},
                                {"blancos", 256, 3},
                                {"cambio", 259, 10},
                                {"alicuotas", 269, 1},
                                {"blanco", 270, 1},
                                {"cai", 271, 14},
                                {"vencimiento", 285, 8},
                                {"anulacion", 293, 8},
                                {"resto", 301, 75},
                                {"fecha retencion", 376, 8},
                                {"retencion", 384, 15}};
    const QList<QByteArray> v = Registros(ventas);
    ASSERT_EQ(v.size(), 1);
    const auto r = LeoRegistro(citiVentas, v.first());
    const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_EQ(r["tipo"], QStringLiteral("1"));
    EXPECT_EQ(r["fecha"], hoy);
    EXPECT_EQ(r["comprobante"], QStringLiteral("01"));
    EXPECT_EQ(r["punto de venta"], QStringLiteral("0001"));
    // The first and the last number are the same, since the record stands for a single voucher and
    // not for a range.
    EXPECT_EQ(r["numero"], QStringLiteral("1").rightJustified(20, u'0'));
    EXPECT_EQ(r["hasta"], QStringLiteral("1").rightJustified(20, u'0'));
    EXPECT_EQ(r["documento"], QStringLiteral("80"));
    EXPECT_EQ(r["cuit"], QStringLiteral("30712345671"));
    EXPECT_EQ(r["nombre"], QStringLiteral("Ferretería del Centro S.A.").leftJustified(30));
    // The three amounts must agree in cents: 838750 net at 21.00 % is 176137.5, rounded to 176138,
    // and both add up to 1014888.
    EXPECT_EQ(r["total"], QStringLiteral("1014888").rightJustified(15, u'0'));
    EXPECT_EQ(r["otros"], QString(15, u'0'));
    EXPECT_EQ(r["gravado"], QStringLiteral("838750").rightJustified(15, u'0'));
    EXPECT_EQ(r["alicuota"], QStringLiteral("2100"));
    EXPECT_EQ(r["iva"], QStringLiteral("176138").rightJustified(15, u'0'));
    EXPECT_EQ(r["exento"], QString(15, u'0'));
    EXPECT_EQ(r["ceros"], QString(60, u'0'));
    EXPECT_EQ(r["moneda"], QStringLiteral("00"));
    EXPECT_EQ(r["alicuotas"], QStringLiteral("1"));
    EXPECT_EQ(r["resto"], QString(75, u' '));
    EXPECT_EQ(r["retencion"], QString(15, u'0'));

    // The purchases design of version 3.0: one record per supplier invoice with VAT.
    const QString compras = archivos + QStringLiteral("CITI.TXT");
    resumen.clear();
    EXPECT_TRUE(enDialogo<FRMCITI>(
        "MNUProveedores",
        {QStringLiteral("Sopor&tes Magnéticos"), QStringLiteral("&C.I.T.I. - Compras")},
        [&](FRMCITI *w) {
            EXPECT_EQ(w->Lado(), QStringLiteral("C"));
            w->TXTDesdeFecha()->setValor(desde);
            w->TXTHastaFecha()->setValor(hasta);
            w->TXTArchivo()->setText(compras);
            captura(w, "31_citi_compras");
            leoResumen();
            w->CMDAceptar()->click();
            w->close();
        }));
    EXPECT_EQ(mensajes(), QStringList());
    EXPECT_EQ(Conteos(resumen), QStringList{QStringLiteral("CITI.TXT 2")});
    const Disenio citiCompras = {
        {"comprobante", 1, 2}, {"punto de venta", 3, 4},  {"numero", 7, 20}, {"fecha", 27, 8},
        {"cuit", 35, 11},      {"nombre", 46, 25},        {"iva", 71, 12},   {"ceros", 83, 11},
        {"blancos", 94, 25},   {"ceros finales", 119, 12}};
    const QList<QByteArray> c = Registros(compras);
    ASSERT_EQ(c.size(), 2);
    // Listed in the order the file must have, invoice 123 before 124, because the loop pairs them
    // with the records by position.
    const struct
    {
        const char *numero, *cuit, *nombre;
    } proveedores[] = {{"00000123", "30709876542", "Distribuidora Norte S.R.L."},
                       {"00000124", "30714445517", "Pinturería del Oeste S.A."}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto k = LeoRegistro(citiCompras, c[i]);
        EXPECT_EQ(k["comprobante"], QStringLiteral("01"));
        EXPECT_EQ(k["punto de venta"], QStringLiteral("0001"));
        // The eight digits of the invoice number come after twelve zeros, to fill the 20
        // positions.
        EXPECT_EQ(k["numero"], QString(12, u'0') + QLatin1String(proveedores[i].numero));
        EXPECT_EQ(k["fecha"], QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
        EXPECT_EQ(k["cuit"], QLatin1String(proveedores[i].cuit));
        // The third argument cuts as well as pads. "Distribuidora Norte S.R.L." has 26 characters
        // and loses its final point in the field of 25, while the other name fits exactly.
        EXPECT_EQ(k["nombre"],
                  QString::fromUtf8(proveedores[i].nombre).leftJustified(25, u' ', true));
        // 21 % of 100000 is 21000.00, written as 2100000 cents in twelve digits. Both invoices are
        // for the same amount.
        EXPECT_EQ(k["iva"], QStringLiteral("000002100000"));
        EXPECT_EQ(k["ceros"], QString(11, u'0'));
        EXPECT_EQ(k["blancos"], QString(25, u' '));
        EXPECT_EQ(k["ceros finales"], QString(12, u'0'));
    }
}

// Writes the sales and the purchases book through corroSoporte. Each file has a header, one detail
// per voucher and a closing record with the count, and each kind of record is read with its own
// design.
void CierreDelMes::librosIva()
{
    // The sales book of the branch 0001, chosen in its picker.
    alMostrarse<FRMSMSucursal>([](FRMSMSucursal *s) {
        // Accepts the branch as the picker offers it. The handler is armed before the window runs,
        // because the picker opens in the course of that run.
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    corroSoporte<FRMSoporteMagneticoClt>(
        "MNUCtasCtes", QStringLiteral("Soportes Magné&ticos"), [this](FRMSoporteMagneticoClt *v) {
            v->Campos().setValor(QStringLiteral("COMTipo"), QStringLiteral("A"));
            // Called by hand after the type is set, so the window is arranged for it before the
            // remaining steps.
            v->CambioTipo();
            captura(v, "32_libro_iva_ventas");
        });
    EXPECT_EQ(Conteos(resumen), QStringList{QStringLiteral("IVAVTA.DAT 1")});
    const Disenio cabecera = {{"registro", 1, 3},  {"desde", 4, 4},    {"hasta", 8, 4},
                              {"cuit", 12, 11},    {"nombre", 23, 30}, {"sucursal", 53, 4},
                              {"blancos", 57, 164}};
    // The three designs of the sales book all end at position 220, whatever the kind of record,
    // and LeoRegistro checks it each time.
    const Disenio detalle = {{"registro", 1, 3},      {"fecha", 4, 6},
                             {"comprobante", 10, 2},  {"numero", 12, 12},
                             {"constante", 24, 3},    {"nombre", 27, 30},
                             {"documento", 57, 2},    {"cuit", 59, 11},
                             {"total", 70, 18},       {"ceros", 88, 18},
                             {"gravado", 106, 18},    {"alicuota", 124, 4},
                             {"iva", 128, 18},        {"iva no inscripto", 146, 18},
                             {"no gravado", 164, 18}, {"percepciones", 182, 18},
                             {"condicion", 200, 2},   {"moneda", 202, 2},
                             {"cambio", 204, 10},     {"blanco", 214, 1},
                             {"operacion", 215, 1},   {"blancos", 216, 5}};
    const Disenio cierre = {{"registro", 1, 3},
                            {"desde", 4, 4},
                            {"hasta", 8, 4},
                            {"cantidad", 12, 18},
                            {"blancos", 30, 191}};
    // Year and month in four digits, 2503 for March 2025. The header holds the first and the last
    // month of the period, which here are the same one, so it appears twice in a row.
    const QString mes = desde.toString(QStringLiteral("yyMM"));
    const QList<QByteArray> v = Registros(archivos + QStringLiteral("IVAVTA.DAT"));
    // Header, one detail and closing record. The summary and the closing record count only the
    // detail, hence 1 there and 3 here.
    ASSERT_EQ(v.size(), 3);
    const auto c = LeoRegistro(cabecera, v[0]);
    EXPECT_EQ(c["registro"], QStringLiteral("001"));
    EXPECT_EQ(c["desde"] + c["hasta"], mes + mes);
    EXPECT_EQ(c["cuit"], QStringLiteral("30712300007"));
    EXPECT_EQ(c["nombre"], QStringLiteral("Empresa Demo S.A.").leftJustified(30));
    const auto d = LeoRegistro(detalle, v[1]);
    EXPECT_EQ(d["registro"], QStringLiteral("002"));
    EXPECT_EQ(d["fecha"], QDate::currentDate().toString(QStringLiteral("yyMMdd")));
    EXPECT_EQ(d["comprobante"], QStringLiteral("01"));
    EXPECT_EQ(d["numero"], QStringLiteral("000100000001"));
    EXPECT_EQ(d["nombre"], QStringLiteral("Ferretería del Centro S.A.").leftJustified(30));
    EXPECT_EQ(d["documento"], QStringLiteral("80"));
    EXPECT_EQ(d["cuit"], QStringLiteral("30712345671"));
    EXPECT_EQ(d["total"], QStringLiteral("1014888").rightJustified(18, u'0'));
    EXPECT_EQ(d["gravado"], QStringLiteral("838750").rightJustified(18, u'0'));
    EXPECT_EQ(d["alicuota"], QStringLiteral("2100"));
    EXPECT_EQ(d["iva"], QStringLiteral("176138").rightJustified(18, u'0'));
    EXPECT_EQ(d["moneda"], QStringLiteral("01"));
    EXPECT_EQ(d["cambio"], QStringLiteral("0010000000"));
    const auto t = LeoRegistro(cierre, v[2]);
    EXPECT_EQ(t["registro"], QStringLiteral("003"));
    EXPECT_EQ(t["cantidad"], QStringLiteral("1").rightJustified(18, u'0'));

    // The purchases book of the branch 0001.
    corroSoporte<FRMSoporteMagnetico>(
        "MNUProveedores", QStringLiteral("Sopor&tes Magnéticos"), [this](FRMSoporteMagnetico *w) {
            w->Campos().setValor(QStringLiteral("COMTipo"), QStringLiteral("A"));
            w->CambioTipo();
            w->Campos().setValor(QStringLiteral("COMSucursal"), QStringLiteral("0001"));
            captura(w, "33_libro_iva_compras");
        });
    EXPECT_EQ(Conteos(resumen), QStringList{QStringLiteral("IVACPR.DAT 2")});
    const Disenio cabeceraCompras = {{"registro", 1, 3},  {"desde", 4, 4},    {"hasta", 8, 4},
                                     {"cuit", 12, 11},    {"nombre", 23, 30}, {"sucursal", 53, 4},
                                     {"blancos", 57, 164}};
    // Details of the purchases book end at position 230, while its header and closing record end
    // at 220, so the design must match the kind of record or the length check fails.
    const Disenio detalleCompras = {
        {"registro", 1, 3},        {"fecha", 4, 6},      {"comprobante", 10, 2},
        {"numero", 12, 12},        {"constante", 24, 3}, {"ceros", 27, 17},
        {"nombre", 44, 40},        {"documento", 84, 2}, {"cuit", 86, 11},
        {"total", 97, 18},         {"ceros 2", 115, 18}, {"gravado", 133, 18},
        {"alicuota", 151, 4},      {"iva", 155, 18},     {"no gravado", 173, 18},
        {"percepciones", 191, 18}, {"moneda", 209, 2},   {"cambio", 211, 10},
        {"blanco", 221, 1},        {"exento", 222, 1},   {"blancos", 223, 8}};
    const Disenio cierreCompras = {{"registro", 1, 3},
                                   {"desde", 4, 4},
                                   {"hasta", 8, 4},
                                   {"cantidad", 12, 8},
                                   {"blancos", 20, 201}};
    const QList<QByteArray> k = Registros(archivos + QStringLiteral("IVACPR.DAT"));
    // Header, two details and closing record, against the 2 that the summary reports.
    ASSERT_EQ(k.size(), 4);
    EXPECT_EQ(LeoRegistro(cabeceraCompras, k[0])["registro"], QStringLiteral("101"));
    const char *cuits[] = {"30709876542", "30714445517"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto r = LeoRegistro(detalleCompras, k[1 + i]);
        EXPECT_EQ(r["registro"], QStringLiteral("102"));
        EXPECT_EQ(r["comprobante"], QStringLiteral("01"));
        // Four digits of branch and eight of number: the last digit is 3 or 4, giving 000100000123
        // and 000100000124.
        EXPECT_EQ(r["numero"], QStringLiteral("00010000012") + QString::number(3 + i));
        EXPECT_EQ(r["cuit"], QLatin1String(cuits[i]));
        // In cents, 100000.00 net plus 21000.00 of VAT makes 121000.00.
        EXPECT_EQ(r["total"], QStringLiteral("12100000").rightJustified(18, u'0'));
        EXPECT_EQ(r["gravado"], QStringLiteral("10000000").rightJustified(18, u'0'));
        EXPECT_EQ(r["alicuota"], QStringLiteral("2100"));
        EXPECT_EQ(r["iva"], QStringLiteral("2100000").rightJustified(18, u'0'));
        EXPECT_EQ(r["exento"], QStringLiteral(" "));
    }
    const auto tc = LeoRegistro(cierreCompras, k[3]);
    EXPECT_EQ(tc["registro"], QStringLiteral("103"));
    // The count takes 8 digits in this closing record, against 18 in the one of the sales book.
    EXPECT_EQ(tc["cantidad"], QStringLiteral("00000002"));
}

// Makes two runs of the suppliers' window. The first lists the income tax withheld from both
// suppliers; the second lists the gross income withheld, which only the payment through the bank
// had. Each run writes a pair of files.
void CierreDelMes::retenciones()
{
    // The income tax withheld from both suppliers, by certificate.
    corroSoporte<FRMSoporteMagnetico>(
        "MNUProveedores", QStringLiteral("Sopor&tes Magnéticos"), [this](FRMSoporteMagnetico *w) {
            w->Campos().setValor(QStringLiteral("COMTipo"), QStringLiteral("G"));
            w->CambioTipo();
            w->Campos().setValor(QStringLiteral("COMDato"), QStringLiteral("C"));
            captura(w, "34_retenciones_ganancias");
        });
    // The month is part of the file names: in March they are RG4103V71R2.DAT and RG4103DP.DAT.
    const QString mes = desde.toString(QStringLiteral("MM"));
    EXPECT_EQ(Conteos(resumen),
              (QStringList{QStringLiteral("RG41") + mes + QStringLiteral("V71R2.DAT 2"),
                           QStringLiteral("RG41") + mes + QStringLiteral("DP.DAT 2")}));
    const Disenio retencion = {{"comprobante", 1, 2},    {"fecha comprobante", 3, 10},
                               {"numero", 13, 16},       {"importe", 29, 16},
                               {"impuesto", 45, 3},      {"regimen", 48, 3},
                               {"operacion", 51, 1},     {"base", 52, 14},
                               {"fecha", 66, 10},        {"condicion", 76, 2},
                               {"cero", 78, 1},          {"retencion", 79, 14},
                               {"ceros", 93, 6},         {"fecha vacia", 99, 10},
                               {"documento", 109, 2},    {"cuit", 111, 20},
                               {"certificado", 131, 14}, {"nombre", 145, 30},
                               {"cero final", 175, 1},   {"pais", 176, 22}};
    const Disenio sujeto = {{"cuit", 1, 11},       {"nombre", 12, 20},   {"direccion", 32, 20},
                            {"localidad", 52, 20}, {"provincia", 72, 2}, {"postal", 74, 8},
                            {"documento", 82, 2}};
    const QList<QByteArray> r =
        Registros(archivos + QStringLiteral("RG41") + mes + QStringLiteral("V71R2.DAT"));
    const QList<QByteArray> s =
        Registros(archivos + QStringLiteral("RG41") + mes + QStringLiteral("DP.DAT"));
    ASSERT_EQ(r.size(), 2);
    ASSERT_EQ(s.size(), 2);
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const char *cuits[] = {"30709876542", "30714445517"};
    // The two files run in parallel: the record at one position in the withholdings and the one at
    // the same position in the subjects must be of the same supplier.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto k = LeoRegistro(retencion, r[i]);
        EXPECT_EQ(k["comprobante"], QStringLiteral("05"));
        EXPECT_EQ(k["fecha comprobante"], hoy);
        EXPECT_EQ(k["impuesto"], QStringLiteral("217"));
        EXPECT_EQ(k["regimen"], QStringLiteral("078"));
        EXPECT_EQ(k["operacion"], QStringLiteral("1"));
        EXPECT_EQ(k["fecha"], hoy);
        EXPECT_EQ(k["condicion"], QStringLiteral("01"));
        // Unlike the books above, this amount carries its decimal point, which takes one of the 14
        // positions.
        EXPECT_EQ(k["retencion"], QStringLiteral("00000000656.60"));
        // A date with no value keeps its slashes, so the ten positions are not plain blanks.
        EXPECT_EQ(k["fecha vacia"], QStringLiteral("  /  /    "));
        EXPECT_EQ(k["documento"], QStringLiteral("80"));
        // Eleven digits and nine blanks fill the 20 positions.
        EXPECT_EQ(k["cuit"], QLatin1String(cuits[i]) + QString(9, u' '));
        EXPECT_EQ(k["certificado"].size(), 14);
        const auto j = LeoRegistro(sujeto, s[i]);
        EXPECT_EQ(j["cuit"], QLatin1String(cuits[i]));
        EXPECT_EQ(j["documento"], QStringLiteral("80"));
    }

    // The gross income withheld in Buenos Aires.
    corroSoporte<FRMSoporteMagnetico>(
        "MNUProveedores", QStringLiteral("Sopor&tes Magnéticos"), [this](FRMSoporteMagnetico *w) {
            w->Campos().setValor(QStringLiteral("COMTipo"), QStringLiteral("B"));
            w->CambioTipo();
            w->Campos().setValor(QStringLiteral("COMJurisdiccion"), QStringLiteral("BA"));
            // The jurisdiction needs its own call after being set, just as the type does.
            w->CambioJurisdiccion();
            captura(w, "35_retenciones_iibb");
        });
    EXPECT_EQ(Conteos(resumen), (QStringList{QStringLiteral("ARIBR1R10.TXT 1"),
                                             QStringLiteral("ARBancosV1R8.TXT 1")}));
    const Disenio aribr = {
        {"cuit", 1, 13}, {"fecha", 14, 10}, {"certificado", 24, 12}, {"retencion", 36, 10}};
    const Disenio bancos = {
        {"cuit", 1, 13}, {"base", 14, 12}, {"retencion", 26, 10}, {"fecha", 36, 10}};
    const QList<QByteArray> a = Registros(archivos + QStringLiteral("ARIBR1R10.TXT"));
    const QList<QByteArray> b = Registros(archivos + QStringLiteral("ARBancosV1R8.TXT"));
    ASSERT_EQ(a.size(), 1);
    ASSERT_EQ(b.size(), 1);
    const auto x = LeoRegistro(aribr, a.first());
    // The number takes 11 of the 13 positions and the rest are blanks.
    EXPECT_EQ(x["cuit"], QStringLiteral("30714445517  "));
    EXPECT_EQ(x["fecha"], hoy);
    EXPECT_TRUE(x["certificado"].startsWith(QStringLiteral("0001")))
        << x["certificado"].toStdString();
    // 3 % of the base of 121000.00 that the second file carries is 3630.00. Both files must hold
    // the same withholding.
    EXPECT_EQ(x["retencion"], QStringLiteral("0003630.00"));
    const auto y = LeoRegistro(bancos, b.first());
    EXPECT_EQ(y["base"], QStringLiteral("000121000.00"));
    EXPECT_EQ(y["retencion"], QStringLiteral("0003630.00"));
    EXPECT_EQ(y["fecha"], hoy);
}

// A Datanet record of the firm's account at bank 011: a movement or the balance.
QByteArray Datanet(std::initializer_list<std::pair<int, QByteArray>> campos, int largo)
{
    // Starts from a line of blanks and overwrites each field at its position, counted from 1, so
    // what is not given stays blank. A text must fit before the end of the line: one that ran past
    // it would make the record longer.
    QByteArray r(largo, ' ');
    for (const auto &[desde, texto] : campos)
        r.replace(desde - 1, texto.size(), texto);
    return r + "\r\n";
}

// Plays the bank's part by writing its download file, imports it as a statement and then
// reconciles the payments with it. It needs both amounts of pagoPorBanco, since the movements must
// match the payments by code and number.
void CierreDelMes::concilio()
{
    const QByteArray hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
    // Cents filled with zeros to 17 digits: 60000 becomes 00000000006000000, which takes positions
    // 24 to 40 of a movement.
    const auto centavos = [](double importe) {
        return QByteArray::number(qRound64(importe * 100)).rightJustified(17, '0');
    };
    // The bank debited the transfer and the cheque; its balance after them.
    QFile archivo(demo + QStringLiteral("DNCTAS.DAT"));
    // No file is named in the window later on, so the folder and the name used here are what the
    // import goes by.
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // Two movements of 55 characters and a balance of 32. The balance is the sum of both,
    // 116713.40, and the statement's difference comes to zero only if it agrees with the
    // movements.
    archivo.write(Datanet({{1, "M"},
                           {2, "01101"},
                           {7, hoy},
                           {23, "D"},
                           {24, centavos(m_transferencia)},
                           {45, "00778899"},
                           {53, "001"}},
                          55) +
                  Datanet({{1, "M"},
                           {2, "01101"},
                           {7, hoy},
                           {23, "D"},
                           {24, centavos(m_cheque)},
                           {45, "00004501"},
                           {53, "002"}},
                          55) +
                  Datanet({{1, "H"},
                           {2, "01101"},
                           {7, hoy},
                           {15, " "},
                           {16, centavos(m_transferencia + m_cheque)}},
                          32));
    // Closed before the import, so that nothing remains in the buffer when the window reads the
    // file.
    archivo.close();

    auto *v = qobject_cast<FRMExtractos *>(abro("MNUFondos", QStringLiteral("&Extractos")));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    v->Procesar(QStringLiteral("N"));
    v->TXTFecha()->setValor(QDate::currentDate());
    v->TXTCodigo()->setText(QStringLiteral("1101"));
    v->Continuar();
    // The enabled panel shows that the header was accepted; if it was refused, the messages say
    // why.
    ASSERT_TRUE(v->Panel2()->isEnabled()) << mensajes().join(u'|').toStdString();
    // The Insert key on the statement's table is what leads to the import tab, checked in the next
    // line.
    QTest::keyClick(v->TablaI()->Vista(), Qt::Key_Insert);
    ASSERT_EQ(v->TABDatos()->currentIndex(), 2);
    v->OPTModo()->setListIndex(1);
    // The account's Datanet code is proposed.
    EXPECT_EQ(v->TXTDataNet()->text(), QStringLiteral("01101"));
    v->TXTDatanetD()->setValor(desde);
    captura(v, "36_extracto_importacion");
    // Queued ahead of the click, since the closing message appears while the import is running.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    QTest::mouseClick(v->CMDWCont(), Qt::LeftButton);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Proceso Terminado")});
    // Zero means that the two debits account for the whole balance. It is checked before saving.
    EXPECT_EQ(v->Diferencia(), 0);
    captura(v, "37_extracto_importado");
    v->Aceptar();
    EXPECT_EQ(mensajes(), QStringList());
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODCONT || ' ' || NROCOMP || ' ' || DH AS V FROM "
                                     "EXTRACTI ORDER BY RNG")),
              (QStringList{QStringLiteral("TR 00778899 D"), QStringLiteral("CP 00004501 D")}));

    // The automatic update stamps the payments the statement holds.
    EXPECT_TRUE(enDialogo<FRMConciliacion>(
        "MNUFondos", {QStringLiteral("C&onciliación")}, [this](FRMConciliacion *c) {
            c->findChild<ListaOpciones *>(QStringLiteral("OPTListado"))->setListIndex(3);
            // Called after choosing the option by program, so the window is laid out for the
            // update before its fields are filled.
            c->CambioOpcion();
            c->findChild<QLineEdit *>(QStringLiteral("TXTBanco"))->setText(QStringLiteral("1101"));
            c->findChild<EditFecha *>(QStringLiteral("TXTFechaD"))->setValor(QDate::currentDate());
            c->findChild<EditFecha *>(QStringLiteral("TXTFechaH"))->setValor(QDate::currentDate());
            captura(c, "38_conciliacion");
            dialogos.respondo(Dialogos::Respuesta::Aceptar);
            c->Aceptar();
            c->close();
        }));
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Proceso Terminado")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODCOMP AS V FROM MOVFDOSI WHERE CUENTA='1101' AND "
                                     "FECCONCIL IS NOT NULL ORDER BY CODCOMP")),
              (QStringList{QStringLiteral("CP"), QStringLiteral("TR")}));
}

// Enters a rendering with one expense line that also creates the supplier's invoice. The check is
// therefore made in two tables: the fund movements of the cash box and the supplier's vouchers.
void CierreDelMes::rindo()
{
    auto *v = qobject_cast<FRMFondoFijo *>(abro("MNUFondos", QStringLiteral("&Fondo Fijo")));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    v->Procesar(QStringLiteral("N"));
    ASSERT_EQ(v->Modo(), QStringLiteral("N")) << mensajes().join(u'|').toStdString();
    v->COMCodigo()->setValor(QStringLiteral("RF"));
    v->TXTCasa()->setText(QStringLiteral("1"));
    v->TXTNumero()->setText(QStringLiteral("1"));
    v->Continuar();
    ASSERT_TRUE(v->PanelCabeza()->isEnabled()) << mensajes().join(u'|').toStdString();
    v->TXTCta()->setText(QStringLiteral("1001"));
    // Setting the text by program does not move the focus, so the check made on leaving the
    // account is called directly. It must accept 1001 before a line can be added.
    ASSERT_TRUE(v->DejoCuentaCabeza()) << mensajes().join(u'|').toStdString();
    v->ProcesarRenglon(QStringLiteral("N"));
    ASSERT_EQ(v->TABDatos()->currentIndex(), 2);
    v->TXTWCta()->setText(QStringLiteral("5201"));
    v->TXTWConcepto()->setText(QStringLiteral("Papelería"));
    // With this ticked the line also stands for a supplier's invoice, so the supplier and the
    // voucher data below are needed.
    v->CHKWGenera()->setChecked(true);
    v->TXTWProveedor()->setText(QStringLiteral("0000003"));
    v->COMWCodigo()->setValor(QStringLiteral("FF"));
    v->TXTWLetra()->setText(QStringLiteral("A"));
    v->TXTWCasa()->setText(QStringLiteral("0003"));
    v->TXTWNumero()->setText(QStringLiteral("00000456"));
    v->TXTWFecEmision()->setValor(QDate::currentDate());
    v->COMWTasas()->setValor(QStringLiteral("1"));
    // The gross in the VAT field, split at 21 % by "I".
    v->TXTWML(3)->setValor(1210);
    QTest::keyClick(v->TXTWML(3), Qt::Key_I);
    captura(v, "40_fondo_fijo_comprobante");
    v->AceptarRenglon();
    EXPECT_EQ(mensajes(), QStringList());
    // Comes after the line has been accepted, to leave the line's form; the movements read below
    // show that the accepted line is kept.
    v->CancelarRenglon();
    captura(v, "41_fondo_fijo_rendicion");
    v->Aceptar();
    EXPECT_EQ(mensajes(), QStringList());
    EXPECT_EQ(v->TABDatos()->currentIndex(), 0);
    // The cash box pays the invoice: the expenses and the VAT credit debited.
    EXPECT_EQ(Columna(QStringLiteral("SELECT CUENTA || ' ' || DH || ' ' || "
                                     "CAST(ROUND(IMPLOCAL * 100) AS INTEGER) AS V FROM MOVFDOSI "
                                     "WHERE CODIGO = 'RF' ORDER BY RNG")),
              (QStringList{QStringLiteral("5201 D 100000"), QStringLiteral("1301 D 21000"),
                           QStringLiteral("1001 H 121000")}));
    // The supplier's invoice stands, settled.
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODIGO || ' ' || CAST(TOTALML AS INTEGER) AS V "
                                     "FROM CTAPROCOMP WHERE PROVEEDOR = '0000003'")),
              QStringList{QStringLiteral("FF 1210")});
}

// Runs after the petty cash, so that its movements are in the month being closed. It checks that
// the entry balances and that the main accounts appear, not the amount of each one.
void CierreDelMes::cierroFondos()
{
    const QString asiento = archivos + QStringLiteral("ACFDOS.DAT");
    auto *c = qobject_cast<FRMCierres *>(abro("MNUFondos", QStringLiteral("C&ierres")));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    c->findChild<ListaOpciones *>(QStringLiteral("OPTListado"))->setListIndex(1);
    c->DisposicionOpcion();
    c->findChild<EditFecha *>(QStringLiteral("TXTFechaD"))->setValor(desde);
    c->findChild<EditFecha *>(QStringLiteral("TXTFechaH"))->setValor(hasta);
    c->findChild<QLineEdit *>(QStringLiteral("TXTCtaD"))->setText(QStringLiteral("1"));
    // The code, branch and number typed here head every record of the entry. The two ones come out
    // filled with zeros, as CF, 0001 and 00000001.
    c->findChild<QLineEdit *>(QStringLiteral("TXTCCCont"))->setText(QStringLiteral("CF"));
    c->findChild<QLineEdit *>(QStringLiteral("TXTSUCont"))->setText(QStringLiteral("1"));
    c->findChild<QLineEdit *>(QStringLiteral("TXTNCCont"))->setText(QStringLiteral("1"));
    c->findChild<QLineEdit *>(QStringLiteral("TXTTexto"))
        ->setText(QStringLiteral("Cierre de Fondos del mes"));
    c->findChild<QLineEdit *>(QStringLiteral("TXTArchAsto"))->setText(asiento);
    captura(c, "42_cierre_fondos");
    SalidaEnPdf();
    // Replies are queued in the order the questions come up: first the confirmation, then the
    // closing notice.
    dialogos.respondo(Dialogos::Respuesta::Si);      // "Está Seguro?"
    dialogos.respondo(Dialogos::Respuesta::Aceptar); // "Proceso Terminado"
    c->Aceptar();
    DescartoRespuestasPendientes();
    const QStringList dichos = mensajes();
    EXPECT_EQ(dichos,
              (QStringList{QStringLiteral("Está Seguro?"), QStringLiteral("Proceso Terminado")}));
    // The entry of version 6, one record per side and account, balanced.
    const Disenio v6 = {{"version", 1, 1},       {"cero", 2, 1},        {"fecha", 3, 8},
                        {"asiento", 11, 6},      {"renglon", 17, 4},    {"cuenta", 21, 12},
                        {"centro", 33, 12},      {"area", 45, 12},      {"subdiario", 57, 12},
                        {"codigo", 69, 2},       {"casa", 71, 4},       {"numero", 75, 8},
                        {"dh", 83, 1},           {"local", 84, 16},     {"extranjero", 100, 16},
                        {"cotizacion", 116, 16}, {"concepto", 132, 30}, {"resto", 162, 419}};
    const QList<QByteArray> r = Registros(asiento);
    // A lower limit is enough, as the accounts are checked by name below. It also keeps an empty
    // file from passing as a balanced entry.
    ASSERT_GE(r.size(), 4);
    qint64 saldo = 0;
    QStringList cuentas;
    for (const QByteArray &registro : r) {
        const auto k = LeoRegistro(v6, registro);
        EXPECT_EQ(k["version"], QStringLiteral("6"));
        EXPECT_EQ(k["fecha"], hasta.toString(QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(k["codigo"] + k["casa"] + k["numero"], QStringLiteral("CF000100000001"));
        // Whole cents in an integer, so the sum over all the records is exact and can be compared
        // with zero.
        const qint64 centavos = k["local"].trimmed().toLongLong();
        saldo += k["dh"] == u"D" ? centavos : -centavos;
        cuentas << k["cuenta"].trimmed() + u' ' + k["dh"];
    }
    EXPECT_EQ(saldo, 0) << cuentas.join(u'|').toStdString();
    // Only presence is asked for, and other accounts may appear. The cash box is expected on both
    // sides, because debits and credits are not set off against each other.
    for (const char *cuenta : {"1001 D", "1001 H", "1101 H", "1201 H", "2101 D", "2203 H"})
        EXPECT_TRUE(cuentas.contains(QLatin1String(cuenta)))
            << cuenta << " " << cuentas.join(u'|').toStdString();
}

// Exports the entry of the customers' side and checks it whole, with accounts, sides, amounts and
// order. The figures are those citi() finds for the same sale.
void CierreDelMes::exportoAsiento()
{
    const QString archivo = archivos + QStringLiteral("ACVTAS.DAT");
    EXPECT_TRUE(enDialogo<FRMAsiento>(
        "MNUCtasCtes", {QStringLiteral("&Asiento Contable")}, [&](FRMAsiento *a) {
            Campos::Tabla &c = a->Campos();
            // The month's sales code, the one with an entry model, is offered and taken.
            EXPECT_EQ(a->Pedido().lectura.codigos, QStringList{QStringLiteral("FM")});
            c.setValor(QStringLiteral("TXTDesdeFecha"), desde);
            c.setValor(QStringLiteral("TXTHastaFecha"), hasta);
            c.setValor(QStringLiteral("TXTNumeroAsiento"), QStringLiteral("1"));
            c.setValor(QStringLiteral("TXTArchivo"), archivo);
            captura(a, "43_asiento_clientes");
            a->Aceptar();
            a->close();
        }));
    EXPECT_EQ(mensajes(), QStringList());
    // Only the fields used here are named. The last one stretches to position 580, the same end as
    // the full design in cierroFondos, so the length is still checked.
    const Disenio v6 = {{"version", 1, 1},  {"cero", 2, 1},     {"fecha", 3, 8},
                        {"asiento", 11, 6}, {"renglon", 17, 4}, {"cuenta", 21, 12},
                        {"codigo", 69, 2},  {"casa", 71, 4},    {"numero", 75, 8},
                        {"dh", 83, 1},      {"local", 84, 16},  {"resto", 100, 481}};
    const QList<QByteArray> r = Registros(archivo);
    // The count is not checked apart: with an empty file the list stays empty and the comparison
    // below fails.
    QStringList lineas;
    for (const QByteArray &registro : r) {
        const auto k = LeoRegistro(v6, registro);
        EXPECT_EQ(k["codigo"] + k["casa"] + k["numero"], QStringLiteral("FM000100000001"));
        lineas << k["cuenta"].trimmed() + u' ' + k["dh"] + u' ' +
                      QString::number(k["local"].trimmed().toLongLong());
    }
    EXPECT_EQ(lineas,
              (QStringList{QStringLiteral("1201 D 1014888"), QStringLiteral("2301 H 176138"),
                           QStringLiteral("5101 H 838750")}));
}

// Pays the second supplier's invoice of 121000 and leaves both amounts in the members for the
// later steps. The withholdings come off first, the transfer takes a fixed part, and the cheque
// takes what remains so that the order closes at zero.
void CierreDelMes::pagoPorBanco()
{
    // The payment advice goes to a mail server of this computer; the certificates and the order
    // to PDF only.
    ServidorSmtp servidor({});
    correoPor(servidor, false);
    // A fatal failure inside a called method ends only that method, so it has to be asked for here
    // before going on.
    if (HasFatalFailure())
        return;
    FRMOrdenPago *v = ordenDePago("2");
    ASSERT_NE(v, nullptr);
    {
        // The supplier's jurisdiction and regime, shown in the deductions dialog, as they stand.
        Modales modales;
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
        EXPECT_EQ(modales.vistas, QStringList{QStringLiteral("FRMDeducciones")});
    }
    ASSERT_TRUE(v->TABDatos()->isEnabled()) << mensajes().join(u'|').toStdString();
    // The withholdings and the amount to pay checked below are read once this call has dealt with
    // the vouchers.
    v->ProcesarComprobantes(QStringLiteral("7"));
    // 3 % of what is paid, by the province's registry; the income tax of goods.
    EXPECT_DOUBLE_EQ(v->Estado().Retenciones.RetencionIIBB[0], 3630);
    EXPECT_EQ(v->TXTRetencion(1)->text(), QStringLiteral("656,60"));
    const double aPagar = v->Estado().ImporteAPagar;
    // The invoice less both withholdings: 121000 - 3630 - 656.60 = 116713.40.
    EXPECT_DOUBLE_EQ(aPagar, 121000 - 3630 - 656.60);
    m_transferencia = 60000;
    // Rounded so the subtraction leaves no binary remainder: the cheque is 56713.40, and the same
    // figure is used in the bank's file, the statement and the ledger.
    m_cheque = RutinasGenerales::RedondeoImportes(aPagar - m_transferencia);

    // The transfer on the cash tab: its bank, its value code and its voucher.
    v->TABDatos()->setCurrentIndex(2);
    auto *transferencia = v->findChild<EditNumero *>(QStringLiteral("TXTTransfML"));
    transferencia->setValor(m_transferencia);
    auto *banco = v->findChild<ComboMultiColumna *>(QStringLiteral("COMBanco"));
    auto *valor = v->findChild<ComboMultiColumna *>(QStringLiteral("COMValor"));
    // The transfer's value codes are offered: the demo's "TR".
    QStringList valores;
    // All the codes offered are collected before one is chosen, so that an extra or missing one is
    // noticed.
    for (int i = 0; i < valor->count(); ++i)
        valores << valor->Columna(i, 0).trimmed();
    EXPECT_EQ(valores, QStringList{QStringLiteral("TR")});
    banco->setValor(QStringLiteral("011"));
    valor->setValor(QStringLiteral("TR"));
    // Typed without leading zeros. The ledger listing and the statement have it as 00778899, with
    // eight digits.
    v->findChild<QLineEdit *>(QStringLiteral("TXTTransfComp"))->setText(QStringLiteral("778899"));
    captura(v, "20_orden_banco_transferencia");

    // The own cheque for the rest, typed in the means dialog.
    v->TABDatos()->setCurrentIndex(1);
    // Armed ahead of ProcesarMediosPago, which opens this dialog. The handler fills it and closes
    // it before the call goes on.
    alMostrarse<FRMOPCarga2>([this](FRMOPCarga2 *d) {
        d->COMCodigo()->setValor(QStringLiteral("CP"));
        d->TXTNumero()->setText(QStringLiteral("00004501"));
        d->TXTTalon()->setText(QStringLiteral("00004501"));
        d->COMBanco()->setValor(QStringLiteral("011"));
        d->TXTImporteML()->setValor(m_cheque);
        captura(d, "21_orden_banco_cheque");
        d->Aceptar();
        // If the data were refused the dialog would still be open, so it is dismissed to let the
        // run continue. The check after the call reports any message the refusal left.
        if (d->isVisible())
            d->reject();
    });
    v->ProcesarMediosPago(QStringLiteral("N"));
    EXPECT_EQ(mensajes(), QStringList());
    v->ProcesarMediosPago(QString());
    // Half a cent of tolerance, as the balance is the result of operations with doubles.
    EXPECT_NEAR(v->Estado().SaldoOrden, 0, 0.005);
    v->TABDatos()->setCurrentIndex(3);
    v->PoneTotales();
    captura(v, "22_orden_banco_totales");
    QStringList textos;
    {
        Modales modales;
        // The button is used twice: this click leads to the last tab, and the second one, with the
        // replies ready, accepts the order.
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")),
                          Qt::LeftButton);
        EXPECT_EQ(v->TABDatos()->currentIndex(), 4) << mensajes().join(u'|').toStdString();
        // The three replies must be queued in this order and before the click that prints, as the
        // questions follow one another within it.
        dialogos.respondo(Dialogos::Respuesta::Si); // the order printed well
        dialogos.respondo(Dialogos::Respuesta::Si); // its income-tax certificate
        dialogos.respondo(Dialogos::Respuesta::Si); // and its gross-income one
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")),
                          Qt::LeftButton);
        // Messages and windows are gathered while the watcher of windows is still alive. They are
        // used only to explain a failure of the last check.
        textos = mensajes() + modales.vistas;
    }
    dialogos.sinRespuestas();
    captura(v, "23_orden_banco_aceptada");
    // Both means credit the bank's funds account for the supplier.
    EXPECT_EQ(Columna(QStringLiteral(
                  "SELECT CUENTA || ' ' || DH || ' ' || CODCOMP || ' ' || COPASOC || ' ' || "
                  "CTAASOC || ' ' || CAST(ROUND(IMPLOCAL * 100) AS INTEGER) AS V FROM MOVFDOSI "
                  "WHERE CUENTA = '1101' ORDER BY CODCOMP")),
              (QStringList{QStringLiteral("1101 H CP P 0000002 ") +
                               QString::number(qRound64(m_cheque * 100)),
                           QStringLiteral("1101 H TR P 0000002 6000000")}))
        << textos.join(u'|').toStdString();
}

// The month closed as a firm closes it: its vouchers first, then each file, reconciliation,
// closing and listing of the month-end, each checked by what it wrote.
TEST_P(CierreDelMes, ElMesSeCierraConSusArchivosConciliacionesYListados)
{
    // Everything below needs the program entered, so a fatal failure here ends the test.
    entro();
    if (HasFatalFailure())
        return;
    // The month: a sale collected, a purchase paid in cash, another paid through the bank.
    for (const auto &paso : std::initializer_list<std::function<void()>>{
             [this] { vendo(); }, [this] { cobro(); }, [this] { compro(); }, [this] { pago(); },
             [this] { compro("124", "2"); }, [this] { pagoPorBanco(); }}) {
        // The steps are held in a list so that one check after each is enough. Each builds on
        // those before it, so a fatal failure stops the whole test and does not let the closing
        // run on an incomplete month.
        paso();
        if (HasFatalFailure())
            return;
    }
    // Needs the cheque of pagoPorBanco and uses its own folder, so it can run before the shared
    // one exists.
    archivoBanco();
    // From here on the methods write to this folder. An ASSERT that fails in one of them ends only
    // that method, and the following ones still run.
    archivos = dir.filePath(QStringLiteral("soportes")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(archivos));
    citi();
    librosIva();
    retenciones();
    concilio();
    rindo();
    // The petty cash goes before the closing, and the listings come last, once all the month's
    // movements are in.
    cierroFondos();
    exportoAsiento();
    listadoCuentas();
    listadoStock();
    listadoFondos();
    salgo();
}

// A TEST_P body runs only for the parameters its suite is instantiated with. The name given here
// has to be that of the fixture.
TMOX_MOTORES_DE_PRUEBA(CierreDelMes);

} // namespace
