// Installation DAST's purchase order as a workbook by mail, on each engine: the cells of the
// supplier, the order and what is still to receive for both spreadsheet versions, read back
// from the file; the mail "Pedido" with that file; nothing asked or sent without a version or an
// address, and nothing sent when the file cannot be written.

#include "../../common/DatosGeneralesDePrueba.h"
#include "ArchivoNoGrabable.h"
#include "CorreoDePrueba.h"
#include "DatosGenerales.h"
#include "DocumentoOrdenCompra.h"
#include "EmpresaDePrueba.h"
#include "FRMComentario.h"
#include "LibroDeCalculo.h"
#include "PlanillaOrdenCompra.h"
#include "VentanasDePrueba.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace OrdenesCompra;

// Builds one purchase order in memory, hands it to GraboPlanilla directly or to
// EnvioOCporMailDastrel as a whole send, and checks what comes out. The workbook is read back with
// LibroDeCalculo, the mail through CorreoDePrueba and the windows through dialogos. The order is
// not stored in the database; only article A1 is, because the workbook looks its code and
// equivalence up there. The layout follows the global VersionExcel, so SetUp keeps its value and
// TearDown puts it back after the cases change it.
class PlanillaOrdenCompra : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The base can skip or fail the test in its own SetUp. Returning here keeps ejecuto from
        // running without a prepared database.
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        m_version = VersionExcel;
        DatosGenerales.DecimalCantidades = 2;
        // A1 is the one article inserted, so GONE in orden() finds no row. The T-100 and EQ1
        // expected in the cells come from this insert.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,FABRICANTE,EQUIVALENC) VALUES "
                               "('A1','Tornillo','T-100','EQ1')"));
        ASSERT_TRUE(m_carpeta.isValid());
    }
    void TearDown() override
    {
        VersionExcel = m_version;
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }
    // Order 0001-00000012 of supplier 0000042: 10 of A1 with 4 received, one of an article
    // gone, one fully received, and a row ordering nothing.
    std::unique_ptr<DocumentoOrdenCompra> orden()
    {
        auto d = std::make_unique<DocumentoOrdenCompra>();
        Cabecera &c = d->cabecera;
        c.proveedor = QStringLiteral("0000042");
        c.razonSocial = QStringLiteral("Proveedor SA");
        c.sucursal = QStringLiteral("0001");
        c.numero = QStringLiteral("00000012");
        c.emision = QDate(2026, 3, 10);
        d->emails = QStringLiteral("compras@proveedor.com");
        const struct
        {
            const char *articulo, *descripcion;
            // Pending is ordered minus received: 10 - 4 = 6, 2.5 - 0 = 2.5 and 3 - 3 = 0. The last
            // row orders nothing and gets no line in the workbook, which tells it apart from the
            // third, whose 0 is shown.
            double pedido, recibido;
        } filas[] = {{"A1", "Tornillo", 10, 4},
                     {"GONE", "Tuerca", 2.5, 0},
                     {"A1", "Tornillo largo", 3, 3},
                     {"A1", "Sin pedido", 0, 0}};
        int i = 0;
        for (const auto &f : filas) {
            FilaOrden &r = d->items.filas[std::size_t(i)];
            r.articulo = QLatin1String(f.articulo);
            r.descripcion = QLatin1String(f.descripcion);
            r.pedido = f.pedido;
            r.recibido = f.recibido;
            // Taking the row marks it as used under a three-digit item number: row 0 becomes 001
            // and row 3 becomes 004. The fields are filled first, but a row never taken would not
            // count as an item.
            d->items.Tomo(i, QString::number(i + 1).rightJustified(3, u'0'));
            ++i;
        }
        return d;
    }
    static LibroDeCalculo::Celdas celdas(const QString &ruta)
    {
        LibroDeCalculo libro;
        LibroDeCalculo::Celdas c;
        // A function that returns a value cannot use ASSERT, so a file that does not open is
        // reported here and an empty table goes back. The caller's check on the row count then
        // stops the test.
        EXPECT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
        if (!libro.hojas().isEmpty())
            EXPECT_TRUE(libro.leoHoja(libro.hojas().first(), c));
        return c;
    }
    static QString texto(const LibroDeCalculo::Celdas &c, int fila, int columna)
    {
        // A row past the end, or a column past the end of its row, reads as an empty string. A
        // missing cell and an empty one therefore compare equal.
        return fila < int(c.size()) ? c[std::size_t(fila)].value(columna).toString() : QString();
    }

    qint32 m_version = 0;
    QTemporaryDir m_carpeta;
};

TEST_P(PlanillaOrdenCompra, LasCeldasDeCadaVersionConLoPendienteDeCadaItem)
{
    const struct
    {
        qint32 version;
        QStringList titulos;
        bool cantidadNumero;
        int columnaCodigo, columnaDescripcion;
    } casos[] = {
        {97, {"Cantidad", "Cod.Proveedor", "Articulo - Descripcion", "Equivalencia"}, true, 1, 2},
        {5, {"Cantidad", "Articulo - Descripcion", "Cod.Proveedor", "Equivalencia"}, false, 2, 1},
    };
    auto d = orden();
    for (const auto &k : casos) {
        // GraboPlanilla receives no version; it takes it from this global, so it has to be set
        // before each call.
        VersionExcel = k.version;
        const QString ruta = m_carpeta.filePath(QStringLiteral("v%1.xlsx").arg(k.version));
        ASSERT_TRUE(GraboPlanilla(*d, ruta));
        const LibroDeCalculo::Celdas c = celdas(ruta);
        // Two header rows, a blank one, the titles in row 3 and three items in rows 4 to 6 make 7.
        // It is an ASSERT because c[4] to c[6] are indexed directly below.
        ASSERT_EQ(c.size(), 7u) << k.version;
        EXPECT_EQ(c[0], (QList<QVariant>{"Proveedor", "0000042", "Orden Compra", "0001-00000012"}))
            << k.version;
        EXPECT_EQ(c[1], (QList<QVariant>{"Razon Social", "Proveedor SA", "Fecha", "10/03/2026"}))
            << k.version;
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(texto(c, 3, col), k.titulos[col]) << k.version;
        // What is still to receive, a number only for version 97; an article gone keeps its
        // description with its code and equivalence empty; one fully received shows 0.
        const QList<QVariant> cantidades{c[4].value(0), c[5].value(0), c[6].value(0)};
        for (const QVariant &v : cantidades)
            EXPECT_EQ(v.typeId() == QMetaType::Double, k.cantidadNumero) << k.version;
        EXPECT_EQ(cantidades[0].toDouble(), 6);
        EXPECT_EQ(texto(c, 5, 0).replace(u',', u'.').toDouble(), 2.5);
        EXPECT_EQ(cantidades[2].toDouble(), 0);
        EXPECT_EQ(texto(c, 4, k.columnaCodigo), QStringLiteral("T-100"));
        EXPECT_EQ(texto(c, 4, k.columnaDescripcion), QStringLiteral("Tornillo"));
        EXPECT_EQ(texto(c, 4, 3), QStringLiteral("EQ1"));
        EXPECT_EQ(texto(c, 5, k.columnaDescripcion), QStringLiteral("Tuerca"));
        EXPECT_TRUE(texto(c, 5, k.columnaCodigo).isEmpty());
        EXPECT_TRUE(texto(c, 5, 3).isEmpty());
        // The labels are bold.
        QProcess estilos;
        // An xlsx file is a zip archive; unzip -p prints the one member to standard output. The
        // unzip program must be on the machine running the test.
        estilos.start(QStringLiteral("unzip"),
                      {QStringLiteral("-p"), ruta, QStringLiteral("xl/styles.xml")});
        ASSERT_TRUE(estilos.waitForFinished(30000));
        EXPECT_TRUE(estilos.readAllStandardOutput().contains("<b/>")) << k.version;
    }
}

TEST_P(PlanillaOrdenCompra, ElMailPedidoLlevaElArchivoYSinVersionNiDireccionNadaSePregunta)
{
    CorreoDePrueba correo;
    DatosGenerales.NMOD = QStringLiteral("DAST");
    auto d = orden();
    // Without a spreadsheet version, or without the supplier's address: nothing asked, no file.
    for (const auto &[version, email] :
         {std::pair{0, "compras@proveedor.com"}, std::pair{97, ""}}) {
        VersionExcel = version;
        d->emails = QLatin1String(email);
        // Forgets the windows of the previous round, so the empty list below speaks for this call
        // alone.
        dialogos.olvido();
        EnvioOCporMailDastrel(*d);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(correo.enviados.isEmpty());
    }
    VersionExcel = 97;
    d->emails = QStringLiteral("compras@proveedor.com");
    // The answers are queued before the call because the question, the folder and the comment form
    // all open inside EnvioOCporMailDastrel, which does not return until they are answered.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondoCarpeta(m_carpeta.path());
    alMostrarse<FRMComentario>([](FRMComentario *c) {
        c->findChild<QLineEdit *>(QStringLiteral("TXTComentario1"))
            ->setText(QStringLiteral("Entregar por la tarde"));
        c->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    EnvioOCporMailDastrel(*d);
    const QString archivo = m_carpeta.filePath(QStringLiteral("OC0001-00000012.xlsx"));
    ASSERT_TRUE(QFile::exists(archivo));
    ASSERT_EQ(correo.enviados.size(), 1);
    const Correo::Envio &e = correo.enviados.first();
    EXPECT_EQ(e.destinatarios, QStringLiteral("compras@proveedor.com"));
    EXPECT_EQ(e.asunto, QStringLiteral("Pedido"));
    EXPECT_EQ(e.cuerpo, QStringLiteral("Sres.Proveedores:\r\n\r\nSolicitamos los siguientes "
                                       "articulos mediante la Orden de Compra adjunta en "
                                       "archivo.\r\n\r\nEntregar por la tarde\r\n\r\n"
                                       "Saludos Atte."))
        << "the empty lines typed are left out";
    EXPECT_EQ(e.adjuntos, QStringList{archivo});
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so this compares the attachment with the file byte
    // for byte, binary content included.
    EXPECT_EQ(correo.adjuntos.first().first(), QString::fromLatin1(f.readAll()));
    EXPECT_EQ(dialogos.mostrados().last().titulo,
              QStringLiteral("Enviar Orden de Compra por E-Mail"));
}

TEST_P(PlanillaOrdenCompra, UnArchivoQueNoSePuedeGrabarSeDiceYNoSaleElMail)
{
    CorreoDePrueba correo;
    VersionExcel = 97;
    auto d = orden();
    const QString ruta = RutaNoGrabable(m_carpeta, QStringLiteral("OC.xlsx"));
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_FALSE(GraboPlanilla(*d, ruta));
    // Asserted first, since last() on an empty list is not allowed.
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().titulo,
              QStringLiteral("Enviar Orden de Compra por E-Mail"));
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(QStringLiteral("Error Nº: ")));
    EXPECT_FALSE(QFile::exists(ruta));

    // The whole send: the folder under a plain file, no mail.
    dialogos.respondo(Dialogos::Respuesta::Si);
    // Only the folder is given: the send builds its own file name from the order, and that path
    // cannot be written either.
    dialogos.respondoCarpeta(QFileInfo(ruta).path());
    alMostrarse<FRMComentario>([](FRMComentario *c) { c->reject(); });
    EnvioOCporMailDastrel(*d);
    EXPECT_TRUE(correo.enviados.isEmpty());
}

// A TEST_P suite runs nothing until it is instantiated; this does so for the test engines.
TMOX_MOTORES_DE_PRUEBA(PlanillaOrdenCompra);

} // namespace
