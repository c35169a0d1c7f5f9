// The import order list's actions on each engine: what each code does by the order's state and
// the user's bars, the approvals and deletions as one transaction with their audit and notice,
// what another workstation did meanwhile refused, the copies born unreceived, and the loaders
// from purchase orders and by balance.

#include "AccionesOrdenImportacion.h"
#include "AvisosDeEventos.h"
#include "AvisosDePrueba.h"
#include "BrowseGrid.h"
#include "ClsOicabeza.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "DialogosEnTransaccion.h"
#include "EmpresaAuditada.h"
#include "FRMConsultaOrdenes.h"
#include "FRMSeleccionItemsOC.h"
#include "GrillaArreglo.h"
#include "ListaOrdenesImportacion.h"
#include "ModeloGrilla.h"
#include "OtroPuesto.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "TablasOrdenImportacion.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

using namespace OrdenesImportacion;
using RutinasImportacion::VectorArticulos;

// What an approval or its withdrawal answers when the stored version is no longer in the state the
// action needs: already approved, already received, or approved by somebody else.
constexpr const char *kCambiado =
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.";
// What a barred user is told. The bars are a text with one letter for each position, where S bars:
// the cases below show the first position barring N, C, 7, 8 and 9, the second E and 10, the third
// M and the tenth 12.
constexpr const char *kBarrada = "Ud. no está habilitado para efectuar esta operación, "
                                 "consulte con el Administrador (Usuario ADMIN).";

// The entry window as the actions see it: what it was asked, in order.
class EntradaDePrueba final : public EntradaOrden
{
public:
    ClsOicabeza cabeza;
    VectorArticulos articulos;
    // The calls in the order they came. The tests mostly compare the whole list, so an extra,
    // missing or reordered call fails them, not just a wrong one.
    QStringList pedidos;
    QString modo;
    // What EligoItemsCompra will answer. Left empty, it acts as a selection the user cancelled.
    std::optional<EleccionCompra> eleccion;
    QStringList dialogosCompra; // the supplier and order each selection was opened with

    ClsOicabeza &Cabecera() override { return cabeza; }
    VectorArticulos &Articulos() override { return articulos; }
    void setModo(const QString &m) override { modo = m; }
    // Calls with -1 are left out of the record, so the expected lists below need not mention them.
    void HabilitarCampos(int m) override
    {
        if (m != -1)
            pedidos << QStringLiteral("habilito %1").arg(m);
    }
    // Starts the header with rates 1 and 100. The prices worked out from a purchase order in local
    // currency depend on these two numbers.
    void LimpioOrdenNueva() override
    {
        cabeza.Limpiar();
        cabeza.setCOTIZ1(1);
        cabeza.setCOTIZ2(100);
        articulos.clear();
        pedidos << QStringLiteral("nueva");
    }
    // Really reads the version from the database, unlike the other methods, because the copies and
    // the load by balance work on what the entry holds. The request is recorded before the read,
    // so a version that is gone leaves its trace too; in that case the articles are not reloaded.
    bool MuestroOrden(const QString &o, const QString &s, const QString &h) override
    {
        pedidos << QStringLiteral("muestro ") + o + u'/' + s + u'/' + h;
        if (!cabeza.Leer(o, s, h))
            return false;
        RutinasImportacion::CargoItemsOrden(o, s, h, articulos);
        return true;
    }
    void MuestroCambios() override { pedidos << QStringLiteral("cambios"); }
    void Edito(Foco foco) override
    {
        pedidos << (foco == Foco::Emision ? QStringLiteral("edito emision")
                                          : QStringLiteral("edito secuencia"));
    }
    void LimpiaVectores() override { articulos.clear(); }
    void FocoLista() override { pedidos << QStringLiteral("lista"); }
    void RefrescoLista() override { pedidos << QStringLiteral("refresco"); }
    void MarcasEnCero() override {}
    void ItemsCambiados() override { pedidos << QStringLiteral("items cambiados"); }
    // Records supplier and number with a bar between them, so a selection opened with neither is
    // recorded as a lone bar.
    std::optional<EleccionCompra> EligoItemsCompra(const QString &proveedor,
                                                   const QString &numero) override
    {
        dialogosCompra << proveedor + u'|' + numero;
        return eleccion;
    }
    QString PrimerEstado() const override { return QStringLiteral("PENDIENTE"); }
};

// Runs each test in an audited company as user ANA. Notices are gathered in avisos instead of
// being sent, and the global settings that change prices and articles are fixed for the test and
// put back afterwards, since other tests in the same process share them.
class AccionesOrdenImportacionPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that method, so it is
        // checked here before touching a connection that may not be open.
        if (IsSkipped() || HasFatalFailure())
            return;
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
        entrada.cabeza.setConexionActiva(Gestion());
        // The handler captures this fixture, which is why TearDown replaces it with an empty one
        // before the object dies.
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + u' ' + texto;
        });
        m_despacho = DatosGenerales.ArtSinDespacho;
        // Saved in the order prices, amounts, quantities; TearDown reads them back by index, so
        // both places must keep the same order.
        m_decimales = {DatosGenerales.DecimalPreciosImp, DatosGenerales.DecimalImporteImp,
                       DatosGenerales.DecimalCantidades};
        DatosGenerales.DecimalPreciosImp = 3;
        DatosGenerales.DecimalImporteImp = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.ArtSinDespacho = QStringLiteral("N");
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        DatosGenerales.ArtSinDespacho = m_despacho;
        DatosGenerales.DecimalPreciosImp = m_decimales[0];
        DatosGenerales.DecimalImporteImp = m_decimales[1];
        DatosGenerales.DecimalCantidades = m_decimales[2];
        EmpresaAuditada::TearDown();
    }

    // A version with one item, one expense and one container; approved by `aprobo` (empty:
    // not) and received when asked.
    void version(const char *sec, const char *hist, const char *aprobo = "", bool recibida = false)
    {
        // The three quoted key values as one text, which opens the VALUES of the four inserts
        // below, so header, item, expense and container carry the same key.
        const QString clave =
            QStringLiteral("'00000123','%1','%2'").arg(QLatin1String(sec), QLatin1String(hist));
        // An empty approver is written as NULL rather than as an empty text. A received version
        // gets both a reception date and a receipt number; otherwise both are NULL.
        ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,PROVEEDOR,"
                               "APROBADA,FECHAREC,COMPREC,COTIZ1,COTIZ2) VALUES (") +
                clave +
                QStringLiteral(",'0000042',%1,%2,%3,1,100)")
                    .arg(*aprobo ? u'\'' + QLatin1String(aprobo) + u'\'' : QStringLiteral("NULL"),
                         recibida ? QStringLiteral("'2026-03-02'") : QStringLiteral("NULL"),
                         recibida ? QStringLiteral("'000100000009'") : QStringLiteral("NULL")));
        // 100 units ordered and 60 to receive, which leaves a balance of 40 for the tests by
        // balance. When the version was received, the 60 are also its received units and packages;
        // otherwise those are 0.
        ejecuto(QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                               "CANTIDAD,CANTAREC,CANTREC,BULTREC,PRECIO) VALUES (") +
                clave + QStringLiteral(",'001','A1',100,60,%1,%1,2.5)").arg(recibida ? 60 : 0));
        ejecuto(
            QStringLiteral("INSERT INTO OIGASTOS (ORDENIMP,SECUENCIA,HISTORICO,ITEM) VALUES (") +
            clave + QStringLiteral(",'01')"));
        ejecuto(QStringLiteral("INSERT INTO OICONT (ORDENIMP,SECUENCIA,HISTORICO,ITEM) VALUES (") +
                clave + QStringLiteral(",'01')"));
    }
    // Counts the rows of one sequence, or of the whole table when no sequence is given.
    int filasDe(const char *tabla, const char *sec = nullptr)
    {
        QString sentencia = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla);
        if (sec != nullptr)
            sentencia += QStringLiteral(" WHERE SECUENCIA = '%1'").arg(QLatin1String(sec));
        return CuentaDe(*ConexionGestion, sentencia);
    }
    // Tells a deleted version from an unapproved one: a dash when there is no row, an empty text
    // when the row has no approver, and otherwise the approver.
    QString aprobada(const char *sec = "01")
    {
        Recordset rst;
        ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT APROBADA FROM OICABEZA WHERE SECUENCIA = '%1'")
                .arg(QLatin1String(sec)),
            {}, rst, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor);
        return rst.Eof() ? QStringLiteral("-") : rst.Texto(QStringLiteral("APROBADA")).trimmed();
    }
    // One text for each audit row: menu, operation, key and table, trimmed and joined by blanks,
    // as in "OI A 00000123 OICABEZA". The order by key makes the list comparable whatever order
    // the rows were written in.
    QStringList auditorias()
    {
        Recordset rst;
        ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT MENU, OPERACION, CLAVE, TABLA FROM AUDITA ORDER BY CLAVE"), {},
            rst, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor);
        QStringList l;
        for (; !rst.Eof(); rst.MoveNext())
            l << rst.Texto(QStringLiteral("MENU")).trimmed() + u' ' +
                     rst.Texto(QStringLiteral("OPERACION")).trimmed() + u' ' +
                     rst.Texto(QStringLiteral("CLAVE")).trimmed() + u' ' +
                     rst.Texto(QStringLiteral("TABLA")).trimmed();
        return l;
    }
    // The row as the list would hand it to an action. It is built apart from the stored version,
    // so a test can pass a state that the database no longer has.
    static FilaLista fila(const char *sec, const char *aprobo = "", bool recibida = false)
    {
        return {QStringLiteral("00000123"), QString::fromLatin1(sec), QStringLiteral("00"),
                QString::fromLatin1(aprobo), recibida};
    }
    void articulo(const char *numero, const char *despacho = "S", const char *modifica = "N",
                  const char *posicion = "")
    {
        // The article's own description is "Maestro" and its number, while the purchase lines say
        // "De la linea", so a test can see which of the two a loader took.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MODIFDESCR,CODTALLE,"
                               "EQUIVALENC,FABRICANTE,POSICIONARAN,DESPACHO) VALUES "
                               "('%1','Maestro %1','%2','C1','EQ','FAB','%3','%4')")
                    .arg(QLatin1String(numero), QLatin1String(modifica), QLatin1String(posicion),
                         QLatin1String(despacho)));
    }
    // A purchase-order line of order 000100000007 of supplier 0000042.
    void lineaCompra(const char *item, const char *art, double pedido, double recibido,
                     double precio = 1000, double descuento = 10)
    {
        // Markers 5 and 6 appear twice, so the packages ordered and received equal the units: 10
        // ordered and 4 received leave 6 of each pending. The chained calls fill the lowest marker
        // left, so their order must follow the numbers.
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,DESCART,"
                               "PRESENTA,PRECIO,DESCUENTO,CANTPED,CANTREC,BULTPED,BULTREC,"
                               "CUMPLIDO) VALUES ('0000042','000100000007','%1','%2','De la "
                               "linea','UN',%3,%4,%5,%6,%5,%6,'N')")
                    .arg(QLatin1String(item), QLatin1String(art))
                    .arg(precio)
                    .arg(descuento)
                    .arg(pedido)
                    .arg(recibido));
    }
    void ordenCompra(const char *moneda = "L", double bonifica1 = 10, double bonifica2 = 0)
    {
        // With L the prices are converted through both rates, with D through rate 1 alone.
        // BONIFICA1 is the header's discount, applied on top of the discount of each line.
        ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CONDCOMPRA,FECRECEP,"
                               "TRANSPORTE,BONIFICA1,BONIFICA2,MONEDAINGR) VALUES ('0000042',"
                               "'000100000007','CC','2026-05-04','TR',%1,%2,'%3')")
                    .arg(bonifica1)
                    .arg(bonifica2)
                    .arg(QLatin1String(moneda)));
        ejecuto(QStringLiteral(
            "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000042','Exterior SA')"));
    }

    QStringList avisos;
    EntradaDePrueba entrada;
    QString m_despacho;
    std::array<qint16, 3> m_decimales{};
};

// Stores a version in a given state, calls the action with a row that says unapproved and
// unreceived, and checks what was told, which rows remain in the four tables, the approval left,
// the audit and the notice. A refusal must leave everything as it was.
TEST_P(AccionesOrdenImportacionPrueba, CadaAccionSegunEstadoYBloqueoRechazaOHaceLoSuyo)
{
    // The row the list shows may say what it likes: the guards weigh the stored state.
    struct Caso
    {
        const char *codigo;
        const char *aprobo;
        // Together with the approver it gives the stored state. A version both approved and
        // received is refused deletion as approved, so the approval is weighed before the
        // reception.
        bool recibida;
        // The user's bars. "NS" has its S in second place and so bars deletion; an empty text bars
        // nothing.
        const char *bloqueos;
        const char *mensaje; // the refusal; nothing when it is done
        int versionesQuedan; // of sequence 01
        // In the terms of aprobada(): a dash when the version is gone, an empty text when it
        // stands unapproved.
        const char *aprobadaQueda;
        // B marks a deletion, A an approval and S a withdrawal. Deleting one version is audited
        // under order, sequence and version together, 000001230100, while the other actions are
        // audited under the order number alone. Null means that no audit row may exist.
        const char *auditoria;
        const char *aviso;
    } casos[] = {
        {"E", "", false, "", nullptr, 0, "-", "OI B 000001230100 OICABEZA", nullptr},
        {"E", "ANA", false, "",
         "No se puede Eliminar una orden de importación aprobada para "
         "recepcionarla.",
         1, "ANA", nullptr, nullptr},
        {"E", "", true, "", "No se puede Eliminar una orden de importación recepcionada.", 1, "",
         nullptr, nullptr},
        {"E", "ANA", true, "",
         "No se puede Eliminar una orden de importación aprobada para "
         "recepcionarla.",
         1, "ANA", nullptr, nullptr},
        {"E", "", false, "NS", kBarrada, 1, "", nullptr, nullptr},
        {"10", "ANA", true, "", nullptr, 0, "-", "OI B 00000123 OICABEZA", nullptr},
        {"10", "", false, "NS", kBarrada, 1, "", nullptr, nullptr},
        {"12", "", false, "", nullptr, 1, "ANA", "OI A 00000123 OICABEZA",
         "7010105 Número: 00000123"},
        {"12", "", false, "NNNNNNNNNS", kBarrada, 1, "", nullptr, nullptr},
        {"12", "OTRO", false, "", kCambiado, 1, "OTRO", nullptr, nullptr},
        {"12", "", true, "", kCambiado, 1, "", nullptr, nullptr},
        {"13", "ANA", false, "", nullptr, 1, "", "OI S 00000123 OICABEZA",
         "7010109 Número: 00000123"},
        {"13", "OTRO", false, "", kCambiado, 1, "OTRO", nullptr, nullptr},
        {"13", "ANA", true, "", kCambiado, 1, "ANA", nullptr, nullptr},
        {"13", "", false, "", kCambiado, 1, "", nullptr, nullptr},
        // Approved on another workstation after the list was read.
        {"M", "OTRO", false, "",
         "No se puede Modificar una orden de importación aprobada para "
         "recepcionarla",
         1, "OTRO", nullptr, nullptr},
        {"M", "", false, "NNS", kBarrada, 1, "", nullptr, nullptr},
        {"N", "", false, "S", kBarrada, 1, "", nullptr, nullptr},
        {"C", "", false, "S", kBarrada, 1, "", nullptr, nullptr},
        {"7", "", false, "S", kBarrada, 1, "", nullptr, nullptr},
        {"8", "", false, "S", kBarrada, 1, "", nullptr, nullptr},
        {"9", "", false, "S", kBarrada, 1, "", nullptr, nullptr},
    };
    // The case's place in the table, counted from 1, so that a failure message points to its row.
    int k = 0;
    for (const Caso &c : casos) {
        ++k;
        // The cases share one company, so the audit and the four tables are emptied before each;
        // otherwise rows of one case would be counted in the next.
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        for (const char *t : {"OICABEZA", "OIITEMS", "OIGASTOS", "OICONT"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        version("01", "00", c.aprobo, c.recibida);
        // A second sequence of the same order shows how far a deletion reaches: "E" must leave it
        // and "10", which deletes the whole order, must take it.
        version("02", "00");
        avisos.clear();
        dialogos.olvido();
        dialogos.sinRespuestas();
        // One Yes for the confirmation question, which is the single message expected from an
        // action that goes through.
        dialogos.respondo(Dialogos::Respuesta::Si);
        entrada.pedidos.clear();
        // The list's row as the menu last saw it: unapproved and unreceived.
        ProcesoOperacion(QString::fromLatin1(c.codigo), fila("01"),
                         {QString::fromLatin1(c.bloqueos), QStringLiteral("ANA     perfil")},
                         entrada);
        const QStringList textos = dialogos.textos();
        if (c.mensaje != nullptr)
            EXPECT_FALSE(entrada.pedidos.join(u'|').contains(QStringLiteral("edito")))
                << k << " refused, yet opened";
        // The refusal is looked for among the messages rather than compared with all of them,
        // because the question may have been asked first.
        if (c.mensaje != nullptr)
            EXPECT_TRUE(textos.contains(QString::fromUtf8(c.mensaje)))
                << k << " " << textos.join(u'|').toStdString();
        else
            EXPECT_EQ(textos.size(), 1)
                << k << " only the question: " << textos.join(u'|').toStdString();
        // The same count is expected in the four tables, so a deletion that left items, expenses
        // or containers without their header would fail here.
        for (const char *t : {"OICABEZA", "OIITEMS", "OIGASTOS", "OICONT"})
            EXPECT_EQ(filasDe(t, "01"), c.versionesQuedan) << k << " " << t;
        EXPECT_EQ(filasDe("OICABEZA", "02"),
                  QLatin1String(c.codigo) == QLatin1String("10") && c.mensaje == nullptr ? 0 : 1)
            << k;
        EXPECT_EQ(aprobada(), QString::fromLatin1(c.aprobadaQueda)) << k;
        EXPECT_EQ(auditorias(), c.auditoria != nullptr
                                    ? QStringList{QString::fromLatin1(c.auditoria)}
                                    : QStringList{})
            << k;
        EXPECT_EQ(avisos,
                  c.aviso != nullptr ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{})
            << k;
    }
}

// Follows one received and never approved version through modify, copy, new sequence, attachments
// and view, checking which calls reach the entry and what the copies keep or blank.
TEST_P(AccionesOrdenImportacionPrueba, ModificarCopiarYVerSegunElEstadoDeLaFila)
{
    version("01", "00", "", true);
    entrada.pedidos.clear();
    // A received order never approved opens to modify.
    ProcesoOperacion(QStringLiteral("M"), fila("01", "", true), {}, entrada);
    // The version is shown first, then its fields are enabled, and last the cursor goes to the
    // emission date.
    EXPECT_EQ(entrada.pedidos,
              (QStringList{"muestro 00000123/01/00", "habilito 0", "edito emision"}));
    EXPECT_EQ(entrada.modo, QStringLiteral("M"));
    // An approved one does not.
    entrada.pedidos.clear();
    // The stored version is still unapproved; it is the row that says ANA. The approval shown in
    // the list is therefore enough to refuse, and the focus goes back to the list without loading
    // anything.
    ProcesoOperacion(QStringLiteral("M"), fila("01", "ANA"), {}, entrada);
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral(
        "No se puede Modificar una orden de importación aprobada para recepcionarla")));
    EXPECT_EQ(entrada.pedidos, QStringList{"lista"});

    // The copy of the received order: a new order with the same items, nothing received.
    entrada.MuestroOrden(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00"));
    // An assertion that stops the test, because the following lines index the first article.
    ASSERT_EQ(entrada.articulos.size(), 1u);
    // Makes sure that something had been received; without this the zeros expected of the copy
    // would prove nothing.
    ASSERT_DOUBLE_EQ(entrada.articulos[0].cantidadRecibida, 60);
    // The copy works on what the entry already holds, hence the MuestroOrden before it. Number,
    // supplier and reception are blanked, sequence and version start again at 01 and 00, and the
    // 60 units to receive stay while the 60 received become 0.
    ProcesoOperacion(QStringLiteral("C"), fila("01", "", true), {}, entrada);
    EXPECT_EQ(entrada.modo, QStringLiteral("N"));
    EXPECT_TRUE(entrada.cabeza.ORDENIMP().trimmed().isEmpty());
    EXPECT_EQ(entrada.cabeza.SECUENCIA(), QStringLiteral("01"));
    EXPECT_EQ(entrada.cabeza.HISTORICO(), QStringLiteral("00"));
    EXPECT_TRUE(entrada.cabeza.Proveedor().isEmpty());
    EXPECT_FALSE(entrada.cabeza.FECHAREC().isValid());
    EXPECT_TRUE(entrada.cabeza.COMPREC().trimmed().isEmpty());
    EXPECT_DOUBLE_EQ(entrada.cabeza.COTIZ2(), 100) << "what is not blanked stays";
    ASSERT_EQ(entrada.articulos.size(), 1u);
    EXPECT_EQ(entrada.articulos[0].articulo, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(entrada.articulos[0].cantidadRecibida, 0);
    EXPECT_DOUBLE_EQ(entrada.articulos[0].bultosRecibidos, 0);
    EXPECT_DOUBLE_EQ(entrada.articulos[0].cantidadARecibir, 60);

    // A new sequence keeps the number and the parties but is not received either.
    entrada.MuestroOrden(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00"));
    entrada.pedidos.clear();
    // Action 7 keeps order 00000123 and its supplier and leaves the cursor on the sequence, which
    // is what the user has to change.
    ProcesoOperacion(QStringLiteral("7"), fila("01", "", true), {}, entrada);
    EXPECT_EQ(entrada.cabeza.ORDENIMP(), QStringLiteral("00000123"));
    EXPECT_EQ(entrada.cabeza.Proveedor(), QStringLiteral("0000042"));
    EXPECT_FALSE(entrada.cabeza.FECHAREC().isValid());
    EXPECT_DOUBLE_EQ(entrada.articulos[0].cantidadRecibida, 0);
    EXPECT_EQ(entrada.pedidos, (QStringList{"cambios", "edito secuencia"}));

    // Attachments: the sequence's, then the whole order's.
    QString clave;
    // Takes the place of the attachments window. It notes CodigoConsulta at the moment the window
    // is created, and the timer accepts the dialog as soon as its event loop runs, so the test
    // does not wait for a user.
    Ventanas::Registro(QStringLiteral("FRMSeleccionarImagen"), [&clave](QWidget *padre) {
        clave = CodigoConsulta;
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    ProcesoOperacion(QStringLiteral("I"), fila("02"), {}, entrada);
    // The registered function holds a reference to the local clave, so it must be withdrawn before
    // the test ends.
    Ventanas::Retiro(QStringLiteral("FRMSeleccionarImagen"));
    EXPECT_EQ(clave, QStringLiteral("I0000012302;I00000123"));
    CodigoConsulta.clear();

    // Without a row, the actions that need one do nothing; "V" shows without editing.
    entrada.pedidos.clear();
    // A default row has an empty key, and with it not even MuestroOrden may be called.
    for (const char *codigo : {"C", "E", "M", "V"})
        ProcesoOperacion(QString::fromLatin1(codigo), FilaLista{}, {}, entrada);
    EXPECT_TRUE(entrada.pedidos.isEmpty());
    ProcesoOperacion(QStringLiteral("V"), fila("01"), {}, entrada);
    EXPECT_EQ(entrada.pedidos, QStringList{"muestro 00000123/01/00"});
}

// Checks the missing version twice: first through ProcesoOperacion, which reads it before acting,
// and then by calling the actions directly, so that it is the transaction itself that finds
// nothing.
TEST_P(AccionesOrdenImportacionPrueba, UnaVersionBorradaEnOtroPuestoSeDiceInexistente)
{
    version("01", "00");
    ejecuto(QStringLiteral("DELETE FROM OICABEZA"));
    for (const char *codigo : {"E", "M", "12", "13", "10"}) {
        dialogos.olvido();
        ProcesoOperacion(QString::fromLatin1(codigo), fila("01"), {}, entrada);
        const QStringList textos = dialogos.textos();
        // A single message means that the user is told straight away, without being asked to
        // confirm an action on something that no longer exists.
        ASSERT_EQ(textos.size(), 1) << codigo;
        EXPECT_TRUE(textos.front().contains(QStringLiteral("Inexistente"))) << codigo;
    }
    // Gone between the action's read and its transaction: told once the transaction is over,
    // so that no message waits on the user while rows are held.
    DialogosEnTransaccion enTransaccion(dialogos);
    const QString o = QStringLiteral("00000123"), s = QStringLiteral("01"),
                  h = QStringLiteral("00");
    // Calls the three functions without the earlier read of ProcesoOperacion. The pair type is
    // written out because each lambda has its own type and the braced list needs one common type.
    for (const auto &[nombre, accion] :
         {std::pair<const char *, std::function<bool()>>{"E",
                                                         [&] { return EliminoVersion(o, s, h); }},
          std::pair<const char *, std::function<bool()>>{"12", [&] { return Apruebo(o, s, h); }},
          std::pair<const char *, std::function<bool()>>{
              "13", [&] { return Desapruebo(o, s, h, QStringLiteral("ANA")); }}}) {
        dialogos.olvido();
        enTransaccion.enTransaccion.clear();
        EXPECT_FALSE(accion()) << nombre;
        const QStringList textos = dialogos.textos();
        ASSERT_EQ(textos.size(), 1) << nombre;
        EXPECT_TRUE(textos.front().contains(QStringLiteral("Inexistente"))) << nombre;
        // The list has one entry for each message, saying whether a transaction was open when it
        // was shown. A single false means one message, told with none open.
        EXPECT_EQ(enTransaccion.enTransaccion, QList<bool>{false}) << nombre;
    }
    EXPECT_TRUE(auditorias().isEmpty());
}

// Here the state changes between what our list showed and what our action finds, through a second
// workstation whose user is OTRO.
TEST_P(AccionesOrdenImportacionPrueba, LoQueOtroPuestoHizoEntreElMenuYLaAccionLaRechaza)
{
    version("01", "00");
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta());
    // Both saw it unapproved: the other approves first, ours finds it approved.
    otro.actuo([] {
        EXPECT_TRUE(
            Apruebo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00")));
    });
    EXPECT_FALSE(Apruebo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00")));
    // The handler of the fixture gathers the notices of both workstations, as both run in this
    // process; our refused approval must add none.
    EXPECT_EQ(avisos, QStringList{"7010105 Número: 00000123"}) << "one notice";
    EXPECT_EQ(aprobada(), QStringLiteral("OTRO"));
    // Nor is a delete made on the row the list showed unapproved; told after the transaction.
    DialogosEnTransaccion enTransaccion(dialogos);
    dialogos.olvido();
    EXPECT_FALSE(
        EliminoVersion(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00")));
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral(
        "No se puede Eliminar una orden de importación aprobada para recepcionarla.")));
    EXPECT_EQ(enTransaccion.enTransaccion, QList<bool>{false});
    // The item is still there, so the refused deletion took nothing with it.
    EXPECT_EQ(filasDe("OIITEMS"), 1);
    // Another user may not withdraw OTRO's approval; OTRO may not once it was received.
    EXPECT_FALSE(Desapruebo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00"),
                            QStringLiteral("ANA")));
    // Once the version is received, not even the user who approved it can withdraw the approval.
    ejecuto(QStringLiteral("UPDATE OICABEZA SET FECHAREC = '2026-03-02'"));
    otro.actuo([] {
        EXPECT_FALSE(Desapruebo(QStringLiteral("00000123"), QStringLiteral("01"),
                                QStringLiteral("00"), QStringLiteral("OTRO")));
    });
    EXPECT_EQ(aprobada(), QStringLiteral("OTRO"));
    // Still the notice of the first approval: neither the refused deletion nor the two refused
    // withdrawals sent one.
    EXPECT_EQ(avisos.size(), 1);
    // Only the other's approval was audited.
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 1);
}

// Two workstations approving the same versions at once: each version approved once, by one of
// them, with one audit row and one notice.
TEST_P(AccionesOrdenImportacionPrueba, DosPuestosQueApruebanALaVezApruebanCadaVersionUnaVez)
{
    // One sequence for each version, 01 to 40, which fits the two digits of the key.
    constexpr int kVersiones = 40;
    for (int s = 1; s <= kVersiones; ++s)
        version(QString::number(s).rightJustified(2, u'0').toLatin1().constData(), "00");
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    std::array<QProcess, 2> puestos;
    const std::array<const char *, 2> usuarios{"UNO", "DOS"};
    // Both programs are started before either is waited for, so that their approvals overlap. Each
    // tries the 40 sequences in the same order, which makes them compete for the same versions.
    for (std::size_t i = 0; i < puestos.size(); ++i)
        puestos[i].start(
            RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_ordenes_importacion")),
            {postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
             base->archivoSqlite(), QLatin1String(usuarios[i]), QString::number(kVersiones)});
    int aprobadas = 0, avisosEnviados = 0;
    for (QProcess &p : puestos) {
        // Waits up to two minutes for each program while events keep being processed. A program
        // that hangs fails the test instead of blocking it.
        ASSERT_TRUE(QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 120000));
        // The program answers "APROBADAS k AVISOS m", so the split gives four words with the
        // numbers at positions 1 and 3. A program that stopped early gives another count, and its
        // error output is shown.
        const QList<QByteArray> dicho = p.readAllStandardOutput().trimmed().split(' ');
        ASSERT_EQ(dicho.size(), 4) << p.readAllStandardError().toStdString();
        aprobadas += dicho[1].toInt();
        avisosEnviados += dicho[3].toInt();
        EXPECT_EQ(dicho[1], dicho[3]) << "a notice for each approval committed, none other";
    }
    // The sum is the proof: a version approved by both programs would make it 41, and one that
    // neither managed to approve would make it 39.
    EXPECT_EQ(aprobadas, kVersiones);
    EXPECT_EQ(avisosEnviados, kVersiones);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE "
                                                        "APROBADA IN ('UNO', 'DOS')")),
              kVersiones);
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE OPERACION = 'A'")),
              kVersiones);
}

// Makes the first statement of each action fail, then the second, and so on until the action goes
// through. After each failure the version must stand whole, with no approval, audit or notice left
// behind.
TEST_P(AccionesOrdenImportacionPrueba, UnaSentenciaQueFallaNoDejaNadaNiAuditoria)
{
    // Each action is run through a function without arguments, so one loop can repeat them all.
    const struct
    {
        const char *nombre;
        std::function<bool()> corro;
    } acciones[] = {
        {"version",
         [] {
             return EliminoVersion(QStringLiteral("00000123"), QStringLiteral("01"),
                                   QStringLiteral("00"));
         }},
        {"orden", [] { return EliminoOrden(QStringLiteral("00000123")); }},
        {"apruebo",
         [] {
             return Apruebo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00"));
         }},
    };
    for (const auto &a : acciones) {
        bool hecho = false;
        // The number of statements need not be known. An action that ran 5 would fail with n from
        // 1 to 5 and finish with n = 6, which ends the loop. The limit of 30 stops an action that
        // never finishes.
        for (int n = 1; !hecho && n < 30; ++n) {
            // Starts again from one fresh version on each turn, so a failure is checked against a
            // known state and not against what the previous turn left.
            for (const char *t : {"OICABEZA", "OIITEMS", "OIGASTOS", "OICONT", "AUDITA"})
                ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
            version("01", "00");
            avisos.clear();
            {
                // Lives only in this block, so the counts after it run on a connection that no
                // longer fails.
                ConexionQueFalla falla(*ConexionGestion, n);
                hecho = a.corro();
                if (hecho)
                    break;
                // The action said no because of the failure that was set up, and not for some
                // other reason that would make the turn worthless.
                EXPECT_TRUE(falla.fallo()) << a.nombre << " " << n;
            }
            for (const char *t : {"OICABEZA", "OIITEMS", "OIGASTOS", "OICONT"})
                EXPECT_EQ(filasDe(t), 1) << a.nombre << " " << n << " " << t;
            EXPECT_EQ(aprobada(), QString()) << a.nombre << " " << n;
            EXPECT_TRUE(auditorias().isEmpty()) << a.nombre << " " << n;
            EXPECT_TRUE(avisos.isEmpty()) << a.nombre << " " << n;
        }
        // Without this, an action that failed on all 29 turns would pass, since each of its
        // failures left things in order.
        EXPECT_TRUE(hecho) << a.nombre;
    }
}

// Compares the whole menu as a text, so an item enabled by mistake shows up as well as a missing
// one.
TEST_P(AccionesOrdenImportacionPrueba, ElMenuHabilitaSegunFilaEstadoUsuarioYSaldo)
{
    // Writes 1 for an enabled item, 0 for a disabled one and a bar for a separator. The user's
    // name fills eight characters at the start of the profile, and the menu compares it with the
    // approver.
    const auto habilitados = [](const FilaLista &f, const char *bloqueos, bool saldo) {
        QString s;
        for (const MenuABM::Opcion &o :
             MenuLista(f, {QString::fromLatin1(bloqueos), QStringLiteral("ANA     xx")}, saldo))
            s += o.separador ? u'|' : (o.habilitado ? u'1' : u'0');
        return s;
    };
    // Nuevo Eliminar Modificar Copiar Adjuntos | 7 8 9 10 | 12 13
    EXPECT_EQ(habilitados(FilaLista{}, "", true), QStringLiteral("10000|0100|00"));
    // The third figure of the second group is action 9, which needs a balance: it is 0 here and 1
    // in the next line, where the same row has one.
    EXPECT_EQ(habilitados(fila("01"), "", false), QStringLiteral("11111|1101|10"));
    EXPECT_EQ(habilitados(fila("01"), "", true), QStringLiteral("11111|1111|10"));
    EXPECT_EQ(habilitados(fila("01"), "NNNNNNNNNS", false), QStringLiteral("11111|1101|00"));
    // Approved by the user himself: deleting and modifying go off and 13 comes on. In the next
    // line OTRO approved it, so 13 goes off too.
    EXPECT_EQ(habilitados(fila("01", "ANA"), "", false), QStringLiteral("10011|1101|01"));
    EXPECT_EQ(habilitados(fila("01", "OTRO"), "", false), QStringLiteral("10011|1101|00"));
    // Received but never approved: it can still be modified, but not deleted or approved.
    EXPECT_EQ(habilitados(fila("01", "", true), "", false), QStringLiteral("10111|1101|00"));
    EXPECT_EQ(habilitados(fila("01", "ANA", true), "", false), QStringLiteral("10011|1101|00"));

    version("01", "00");
    // The item has 100 ordered and 60 to receive, so 40 are left. The update below makes both
    // equal, and the balance is gone.
    EXPECT_TRUE(HaySaldo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00")));
    ejecuto(QStringLiteral("UPDATE OIITEMS SET CANTAREC = CANTIDAD"));
    EXPECT_FALSE(HaySaldo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00")));
    EXPECT_FALSE(HaySaldo({}, QStringLiteral("01"), QStringLiteral("00")));
}

TEST_P(AccionesOrdenImportacionPrueba, LosItemsElegidosVanYVuelvenDeATres)
{
    // Each item takes three characters, filled with blanks on the right: "7" and "12" give "7  12
    // ", six characters. ItemsDe cuts the text every three and trims each piece, so the order
    // chosen is kept.
    EleccionCompra e{{}, {}, {QStringLiteral("7"), QStringLiteral("12")}};
    EXPECT_EQ(e.Texto(), QStringLiteral("7  12 "));
    EXPECT_EQ(EleccionCompra::ItemsDe(QStringLiteral("7  12 001")),
              (QStringList{"7", "12", "001"}));
    EXPECT_TRUE(EleccionCompra::ItemsDe({}).isEmpty());
}

// Action 8 builds an order from the lines chosen of a purchase order. Three lines are chosen: one
// whose article exists and has a customs position, one whose article is missing, and one whose
// article lets the line change its description.
TEST_P(AccionesOrdenImportacionPrueba, UnaOrdenNuevaSegunOrdenDeCompraTomaLoPendiente)
{
    ordenCompra();
    articulo("A1", "S", "N", "8471.30");
    articulo("A3", "N", "S");
    // The key ends in the position of article A1. The text has 12.5 at place 36 and 0.5 at place
    // 46, which come back below as the duty and the statistics rate of the first row.
    filaTablas(QStringLiteral("SI6818471.30"), funcionTablas({{36, "12.5 "}, {46, "0.5  "}}));
    lineaCompra("001", "A1", 10, 4);
    lineaCompra("002", "NOEXISTE", 5, 0);
    lineaCompra("003", "A3", 8, 0);
    entrada.eleccion =
        EleccionCompra{QStringLiteral("0000042"),
                       QStringLiteral("000100000007"),
                       {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}};
    ProcesoOperacion(QStringLiteral("8"), FilaLista{}, {}, entrada);
    // The selection was opened with neither supplier nor number, because a new order has none yet.
    EXPECT_EQ(entrada.dialogosCompra, QStringList{"|"});
    EXPECT_EQ(entrada.modo, QStringLiteral("N"));
    EXPECT_EQ(entrada.pedidos, (QStringList{"nueva", "cambios", "edito emision"}));
    const ClsOicabeza &c = entrada.cabeza;
    EXPECT_EQ(c.Proveedor(), QStringLiteral("0000042"));
    EXPECT_EQ(c.PEDIDOPROV(), QStringLiteral("000100000007"));
    EXPECT_EQ(c.CONDCOMPRA(), QStringLiteral("CC"));
    EXPECT_EQ(c.TRANSPORTE(), QStringLiteral("TR"));
    // The due date is the reception date of the purchase order, while the emission date is today.
    EXPECT_EQ(c.FECHAVTO(), QDate(2026, 5, 4));
    EXPECT_EQ(c.FECEMISION(), QDate::currentDate());
    EXPECT_EQ(c.Estado(), QStringLiteral("PENDIENTE"));
    // Row 2 stays empty where the second line's article is missing.
    ASSERT_EQ(entrada.articulos.size(), 3u);
    const auto &a = entrada.articulos;
    EXPECT_EQ(a[0].item, QStringLiteral("001"));
    EXPECT_TRUE(a[1].Vacio());
    EXPECT_EQ(a[2].item, QStringLiteral("003"));
    // 1000 local / rate 2 100 / rate 1 1, less 10 % and 10 %: 8.1.
    EXPECT_DOUBLE_EQ(a[0].precio, 8.1);
    // What is pending, 10 ordered less 4 received, becomes both the quantity ordered and the
    // quantity to receive of the new order.
    EXPECT_DOUBLE_EQ(a[0].cantidadARecibir, 6);
    EXPECT_DOUBLE_EQ(a[0].cantidadPedida, 6);
    EXPECT_DOUBLE_EQ(a[0].bultosARecibir, 6);
    // 6 units at 8.1.
    EXPECT_DOUBLE_EQ(a[0].total, 48.6);
    EXPECT_DOUBLE_EQ(a[0].derecho, 12.5);
    EXPECT_DOUBLE_EQ(a[0].estadistica, 0.5);
    EXPECT_EQ(a[0].descripcion, QStringLiteral("Maestro A1")) << "may not change";
    EXPECT_EQ(a[2].descripcion, QStringLiteral("De la linea"));
    EXPECT_DOUBLE_EQ(a[2].derecho, 0) << "no position";
    EXPECT_EQ(a[0].curva, QStringLiteral("C1"));
    EXPECT_EQ(a[0].razonSocial, QStringLiteral("Exterior SA"));
    EXPECT_EQ(a[0].ordenCompra, QStringLiteral("000100000007"));

    // A company with sizes: the purchase order's size 00 is the import order's first.
    ejecuto(QStringLiteral("UPDATE OCITEMS SET CANTPEDT00 = 7, CANTRECT00 = 3, CANTPEDT14 = 2 "
                           "WHERE ITEM = '001'"));
    // Turns sizes on and keeps the former value, which is put back right after the action. The
    // assertions come later because a failed one leaves the test and the setting would stay
    // changed.
    const bool talles = std::exchange(Gestion().Talle, true);
    ProcesoOperacion(QStringLiteral("8"), FilaLista{}, {}, entrada);
    Gestion().Talle = talles;
    ASSERT_EQ(entrada.articulos.size(), 3u);
    // 7 ordered less 3 received in size 00. None of them counts as received in the new order, so
    // the received figure is 0.
    EXPECT_DOUBLE_EQ(entrada.articulos[0].talles[0], 4);
    EXPECT_DOUBLE_EQ(entrada.articulos[0].tallesARecibir[0], 4);
    EXPECT_DOUBLE_EQ(entrada.articulos[0].tallesRecibidos[0], 0);
    EXPECT_DOUBLE_EQ(entrada.articulos[0].talles[14], 2);

    // With the dispatch rule, an article not kept by dispatch counts as missing.
    DatosGenerales.ArtSinDespacho = QStringLiteral("S");
    // A3 was created with DESPACHO 'N' and so its row stays empty, while A1, with 'S', is still
    // loaded. TearDown puts the setting back.
    ProcesoOperacion(QStringLiteral("8"), FilaLista{}, {}, entrada);
    ASSERT_EQ(entrada.articulos.size(), 3u);
    EXPECT_FALSE(entrada.articulos[0].Vacio());
    EXPECT_TRUE(entrada.articulos[2].Vacio());

    // A cancelled selection leaves the list as it was.
    entrada.eleccion.reset();
    entrada.pedidos.clear();
    ProcesoOperacion(QStringLiteral("8"), FilaLista{}, {}, entrada);
    EXPECT_EQ(entrada.pedidos, QStringList{"lista"});
}

// Both rates divide the price of an order in local currency, so a zero in either has to be refused
// before anything is loaded.
TEST_P(AccionesOrdenImportacionPrueba, UnaCotizacionEnCeroRechazaLaCarga)
{
    ordenCompra();
    articulo("A1");
    lineaCompra("001", "A1", 10, 4);
    entrada.eleccion = EleccionCompra{
        QStringLiteral("0000042"), QStringLiteral("000100000007"), {QStringLiteral("001")}};
    entrada.LimpioOrdenNueva();
    // Each case gives rate 1, rate 2, currency and message. The last one has rate 2 at zero and no
    // message, because an order in D does not use that rate.
    for (const auto &[c1, c2, moneda, mensaje] :
         {std::tuple{0.0, 100.0, "L", "La Cotización 1 No puede ser Cero."},
          std::tuple{1.0, 0.0, "L", "La Cotización 2 No puede ser Cero."},
          std::tuple{1.0, 0.0, "D", ""}}) {
        ejecuto(QStringLiteral("UPDATE OCCABEZA SET MONEDAINGR = '%1'").arg(QLatin1String(moneda)));
        entrada.articulos.clear();
        entrada.cabeza.setCOTIZ1(c1);
        entrada.cabeza.setCOTIZ2(c2);
        dialogos.olvido();
        SeleccionItemsOC(entrada);
        if (*mensaje) {
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(mensaje)});
            EXPECT_TRUE(entrada.articulos.empty());
        } else {
            EXPECT_TRUE(dialogos.textos().isEmpty());
            ASSERT_EQ(entrada.articulos.size(), 1u);
            // A foreign-currency order's price is divided by rate 1 alone.
            EXPECT_DOUBLE_EQ(entrada.articulos[0].precio, 810);
        }
    }
}

// Adds lines to an order already being edited. Free rows are used first and then the list grows,
// here beyond 500 rows.
TEST_P(AccionesOrdenImportacionPrueba, AgregarDeOrdenDeCompraUsaFilasLibresYCreceSinTope)
{
    ordenCompra("D", 0, 0);
    articulo("A1");
    lineaCompra("001", "A1", 10, 0, 5, 0);
    entrada.cabeza.setProveedor(QStringLiteral("0000042"));
    // Saved with a blank at the end; the selection must still be opened with the trimmed number,
    // as the check on dialogosCompra shows.
    entrada.cabeza.setPEDIDOPROV(QStringLiteral("000100000007 "));
    entrada.cabeza.setCOTIZ1(1);
    entrada.cabeza.setCOTIZ2(1);
    entrada.articulos.resize(500);
    // An item number is enough for a row to count as taken. Row 4 is emptied afterwards and
    // becomes the single free one.
    for (std::size_t i = 0; i < 500; ++i)
        entrada.articulos[i].item = QString::number(i + 1).rightJustified(3, u'0');
    entrada.articulos[3] = {};
    entrada.eleccion =
        EleccionCompra{QStringLiteral("0000042"),
                       QStringLiteral("000100000007"),
                       {QStringLiteral("001"), QStringLiteral("009"), QStringLiteral("001")}};
    entrada.pedidos.clear();
    SeleccionItemsOC(entrada);
    EXPECT_EQ(entrada.dialogosCompra, QStringList{"0000042|000100000007"});
    EXPECT_EQ(entrada.pedidos, (QStringList{"items cambiados", "cambios"}));
    ASSERT_EQ(entrada.articulos.size(), 501u);
    EXPECT_EQ(entrada.articulos[3].articulo, QStringLiteral("A1")) << "the free row first";
    // The item number follows the row and not the purchase line: 001 of the purchase order becomes
    // 004 here and 501 at the end.
    EXPECT_EQ(entrada.articulos[3].item, QStringLiteral("004"));
    EXPECT_EQ(entrada.articulos[500].item, QStringLiteral("501"));
    EXPECT_DOUBLE_EQ(entrada.articulos[500].precio, 5);
    // A purchase order gone between the dialog and the loading adds nothing.
    ejecuto(QStringLiteral("DELETE FROM OCCABEZA"));
    // Cleared so that the check below sees just this second call: with nothing loaded, the entry
    // must not be told of any change.
    entrada.pedidos.clear();
    SeleccionItemsOC(entrada);
    EXPECT_EQ(entrada.articulos.size(), 501u);
    EXPECT_TRUE(entrada.pedidos.isEmpty());
}

// Action 9 proposes the next version of the same sequence with what the current one leaves to
// receive, and blanks what belongs to the earlier shipment.
TEST_P(AccionesOrdenImportacionPrueba, NuevoSegunSaldoProponeLaVersionSiguienteConLoQueFalta)
{
    version("01", "00");
    articulo("A1");
    // Run before item 002 is inserted, so it changes just item 001. Packages leave 10 - 6 = 4 and
    // the first size 7 - 3 = 4. Supplier 0000099 has no record, which the last check relies on.
    ejecuto(QStringLiteral("UPDATE OIITEMS SET DESCART = 'Otra', BULTOS = 10, BULTAREC = 6, "
                           "TALLE01 = 7, CANTARECT01 = 3, POSICION = 'P1', DERECHOS = 12.345, "
                           "PROVEEDOR = '0000099'"));
    // 5 ordered and 5 to receive leave no balance, so this item must not appear in the new
    // version.
    ejecuto(QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                           "CANTIDAD,CANTAREC) VALUES ('00000123','01','00','002','A1',5,5)"));
    ejecuto(QStringLiteral("UPDATE OICABEZA SET FACTURA = '000100000001', BARCOEMB = 'Nave', "
                           "CIANAVIERA = 'Naviera', CARTACRED = 'LC'"));
    entrada.MuestroOrden(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00"));
    entrada.pedidos.clear();
    ProcesoOperacion(QStringLiteral("9"), fila("01"), {}, entrada);
    EXPECT_EQ(entrada.modo, QStringLiteral("N"));
    EXPECT_EQ(entrada.pedidos, (QStringList{"cambios", "edito emision"}));
    const ClsOicabeza &c = entrada.cabeza;
    EXPECT_EQ(c.ORDENIMP(), QStringLiteral("00000123"));
    EXPECT_EQ(c.SECUENCIA(), QStringLiteral("01"));
    // The version goes from 00 to 01, while order and sequence stay.
    EXPECT_EQ(c.HISTORICO(), QStringLiteral("01"));
    EXPECT_EQ(c.Proveedor(), QStringLiteral("0000042"));
    EXPECT_TRUE(c.FACTURA().trimmed().isEmpty());
    EXPECT_TRUE(c.BARCOEMB().trimmed().isEmpty());
    EXPECT_TRUE(c.CARTACRED().trimmed().isEmpty());
    EXPECT_EQ(c.CIANAVIERA(), QStringLiteral("Naviera")) << "the shipping company stays";
    EXPECT_DOUBLE_EQ(c.COTIZ2(), 100);
    // Only the item with a balance, 100 ordered and 60 to receive: 40 and 40, 0 received.
    ASSERT_EQ(entrada.articulos.size(), 1u);
    const auto &a = entrada.articulos[0];
    EXPECT_EQ(a.item, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(a.cantidadPedida, 40);
    EXPECT_DOUBLE_EQ(a.cantidadARecibir, 40);
    EXPECT_DOUBLE_EQ(a.cantidadRecibida, 0);
    EXPECT_DOUBLE_EQ(a.bultosARecibir, 4);
    EXPECT_DOUBLE_EQ(a.precio, 2.5) << "the stored price, already in the order's currency";
    // The 40 units left at 2.5.
    EXPECT_DOUBLE_EQ(a.total, 100);
    EXPECT_DOUBLE_EQ(a.talles[0], 4);
    EXPECT_DOUBLE_EQ(a.tallesARecibir[0], 4);
    // The stored 12.345 comes back rounded to two decimals.
    EXPECT_DOUBLE_EQ(a.derecho, 12.35);
    EXPECT_EQ(a.descripcion, QStringLiteral("Maestro A1")) << "the article may not change it";
    EXPECT_EQ(a.curva, QStringLiteral("C1"));
    // An article gone is told in the description.
    ejecuto(QStringLiteral("DELETE FROM ARTICULO"));
    // Called directly, since what is under test is just how the items are built when their article
    // and supplier are missing.
    const VectorArticulos sin =
        ItemsPorSaldo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00"));
    ASSERT_EQ(sin.size(), 1u);
    EXPECT_EQ(sin[0].descripcion, QStringLiteral("** Articulo Inexistente **"));
    EXPECT_EQ(sin[0].razonSocial, QStringLiteral("** Proveedor Inexistente **"));
}

// The lookup lists what it was asked for and answers the 12-character key of the row chosen;
// its tabs show the current row's details, the 40 default concepts for an order without
// expenses.
TEST_P(AccionesOrdenImportacionPrueba, LaConsultaListaLoPedidoYRespondeLaClave)
{
    version("01", "00", "ANA");       // approved, to receive
    version("02", "00", "ANA", true); // approved and received
    version("03", "00");              // not approved
    // Without expenses of its own the order must show the default concepts, which are checked
    // further down.
    ejecuto(QStringLiteral("DELETE FROM OIGASTOS"));
    ejecuto(QStringLiteral("UPDATE OIITEMS SET PROVEEDOR = '0000042'"));
    // R asks for the versions approved and not received, which is 01 alone; an empty request lists
    // the three.
    for (const auto &[pedido, filas] :
         {std::pair{"R", QStringList{"01"}}, std::pair{"", QStringList{"01", "02", "03"}}}) {
        // The same global carries the request in and the answer out. The window empties it when it
        // is built, so after a reject it is still empty and the caller cannot take the request for
        // an answer.
        CodigoConsulta = QString::fromLatin1(pedido);
        FRMConsultaOrdenes d;
        EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the request is read once";
        d.show();
        QStringList vistas;
        for (int f = 0; f < d.Tabla()->CantidadFilas(); ++f)
            vistas << d.Tabla()->Texto(f, 1).trimmed();
        EXPECT_EQ(vistas, filas) << pedido;
        d.reject();
        EXPECT_TRUE(CodigoConsulta.isEmpty());
    }
    CodigoConsulta.clear();
    FRMConsultaOrdenes d;
    d.show();
    d.Tabla()->VoyAFila(0);
    d.TABDatos()->setCurrentIndex(3);
    ASSERT_EQ(d.TBLGastos()->CantidadFilas(), 40);
    EXPECT_EQ(d.TBLGastos()->Texto(0, 0), QStringLiteral("01"));
    EXPECT_EQ(d.TBLGastos()->Texto(39, 0), QStringLiteral("40"));
    // The first concept carries 100 per cent, and the next check sees that the second one does
    // not.
    EXPECT_EQ(d.TBLGastos()->Texto(0, 3),
              RutinasImportacion::Texto(100, RutinasImportacion::Clase::Porcentajes));
    EXPECT_NE(d.TBLGastos()->Texto(0, 3), d.TBLGastos()->Texto(1, 3));
    EXPECT_EQ(d.TBLGastos()->Texto(5, 11), QStringLiteral("S")) << "distributable";
    d.TABDatos()->setCurrentIndex(2);
    ASSERT_EQ(d.TBLArticulos()->CantidadFilas(), 1);
    EXPECT_EQ(d.TBLArticulos()->Texto(0, 1), QStringLiteral("A1"));
    // The columns are read by number below, so a column added or removed is caught here rather
    // than as a wrong value in column 26.
    ASSERT_EQ(d.TBLArticulos()->CantidadColumnas(), 29);
    EXPECT_EQ(d.TBLArticulos()->Texto(0, 26), QStringLiteral("0000042")) << "the supplier";
    EXPECT_EQ(d.TBLArticulos()->Pie(2), QStringLiteral("Totales"));
    // The footer adds up the units to receive, 60 for the single item of this version.
    EXPECT_EQ(d.TBLArticulos()->Pie(5),
              RutinasImportacion::Texto(60, RutinasImportacion::Clase::Cantidades));
    d.TABDatos()->setCurrentIndex(1);
    EXPECT_EQ(d.TBLContenedores()->CantidadFilas(), 1);
    d.TABDatos()->setCurrentIndex(0);
    // Enter in the list chooses its row.
    QTest::keyClick(d.Tabla()->Vista(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Order, sequence and version in 8 + 2 + 2 = 12 characters, without separators.
    EXPECT_EQ(CodigoConsulta, QStringLiteral("00000123") + QStringLiteral("0100"));
    CodigoConsulta.clear();
    // A short order number keeps its place: the key is always 12 characters.
    EXPECT_EQ(
        (ClaveOrden{QStringLiteral("123"), QStringLiteral("01"), QStringLiteral("00")}.Texto()),
        QStringLiteral("123     0100"));
    // De is the way back: it cuts the text by position and drops the blanks that filled the short
    // number.
    const ClaveOrden vuelta = ClaveOrden::De(QStringLiteral("123     0100"));
    EXPECT_EQ(vuelta.orden + u'/' + vuelta.secuencia + u'/' + vuelta.historico,
              QStringLiteral("123/01/00"));
}

// The selection lists the purchase orders with packages pending on an item neither fulfilled
// nor cancelled, and answers the order and the items chosen, in the order they were chosen.
TEST_P(AccionesOrdenImportacionPrueba, LaSeleccionListaLoPendienteYRespondeLoElegido)
{
    // An empty canceller is stored as NULL, which leaves the order in force.
    const auto cabeza = [this](const char *proveedor, const char *numero, const char *anulo) {
        ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,RAZONSOC,USRANULACION) "
                               "VALUES ('%1','%2','Razon %1',%3)")
                    .arg(QLatin1String(proveedor), QLatin1String(numero),
                         *anulo ? u'\'' + QLatin1String(anulo) + u'\'' : QStringLiteral("NULL")));
    };
    // Every line has 20 units ordered and none received, so whether it is listed can depend only
    // on its packages, its fulfilled mark and its cancellation. The packages received come as text
    // so that NULL can be stored as well.
    const auto linea = [this](const char *proveedor, const char *numero, const char *item,
                              double bultosPedidos, const char *bultosRecibidos,
                              const char *cumplido = "N", const char *anulo = "") {
        ejecuto(
            QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,"
                           "CANTREC,BULTPED,BULTREC,CUMPLIDO,USRANULACION) VALUES ('%1','%2',"
                           "'%3','A1',20,0,%4,%5,%6,%7)")
                .arg(QLatin1String(proveedor), QLatin1String(numero), QLatin1String(item))
                .arg(bultosPedidos)
                .arg(QLatin1String(bultosRecibidos),
                     *cumplido ? u'\'' + QLatin1String(cumplido) + u'\'' : QStringLiteral("NULL"),
                     *anulo ? u'\'' + QLatin1String(anulo) + u'\'' : QStringLiteral("NULL")));
    };
    articulo("A1");
    cabeza("0000042", "000100000007", "");
    linea("0000042", "000100000007", "7", 5, "0");
    // Packages received and fulfilled mark are both NULL here. The line must still count as
    // pending, as if it had 0 received and were not fulfilled.
    linea("0000042", "000100000007", "12", 5, "NULL", "");
    linea("0000042", "000100000007", "002", 5, "5");             // complete in packages
    linea("0000042", "000100000007", "003", 5, "0", "S");        // fulfilled
    linea("0000042", "000100000007", "004", 5, "0", "N", "ANA"); // cancelled
    cabeza("0000042", "000100000008", "");
    linea("0000042", "000100000008", "001", 5, "5"); // units pending, packages not
    cabeza("0000042", "000100000009", "ANA");
    linea("0000042", "000100000009", "001", 5, "0"); // a cancelled order
    cabeza("0000043", "000100000005", "");
    linea("0000043", "000100000005", "001", 5, "1");

    // One text for each order listed, supplier and number, so that the rows and their order are
    // compared in one go.
    const auto cabezas = [](const FRMSeleccionItemsOC &d) {
        QStringList l;
        for (int f = 0; f < d.Tabla()->CantidadFilas(); ++f)
            l << d.Tabla()->Texto(f, 0).trimmed() + u'/' +
                     d.Tabla()->Modelo()->Valor(f, QStringLiteral("NUMERO")).toString().trimmed();
        return l;
    };
    // The number narrows the list only together with a supplier: in the second case it comes alone
    // and both suppliers are listed. In the last case the quotes are part of the supplier's text,
    // which matches no order.
    for (const auto &[proveedor, numero, esperadas] :
         {std::tuple{"0000042", "", QStringList{"0000042/000100000007"}},
          std::tuple{"", "000100000005",
                     QStringList{"0000042/000100000007", "0000043/000100000005"}},
          std::tuple{"0000043", "000100000005", QStringList{"0000043/000100000005"}},
          std::tuple{"' OR '1'='1", "", QStringList{}}}) {
        FRMSeleccionItemsOC d(QString::fromLatin1(proveedor), QString::fromLatin1(numero));
        d.show();
        EXPECT_EQ(cabezas(d), esperadas) << proveedor << "|" << numero;
        d.reject();
        EXPECT_FALSE(d.Eleccion()) << "cancelled";
    }

    FRMSeleccionItemsOC d(QStringLiteral("0000042"), {});
    d.show();
    // The lines of the current order may arrive after show returns, so the test waits for the two
    // pending ones before choosing.
    ASSERT_TRUE(QTest::qWaitFor([&d] { return d.Tabla1()->CantidadFilas() == 2; }));
    // Items 7 and 12, chosen in that order (the list shows "12" first).
    d.Tabla1()->SeleccionoFilas({1, 0});
    d.Acepto();
    ASSERT_TRUE(d.Eleccion());
    EXPECT_EQ(d.Eleccion()->proveedor, QStringLiteral("0000042"));
    EXPECT_EQ(d.Eleccion()->numero, QStringLiteral("000100000007"));
    EXPECT_EQ(d.Eleccion()->Texto(), QStringLiteral("7  12 "));

    FRMSeleccionItemsOC nada(QStringLiteral("0000042"), {});
    nada.show();
    nada.Acepto();
    ASSERT_TRUE(nada.Eleccion()) << "accepting nothing is a choice";
    EXPECT_TRUE(nada.Eleccion()->items.isEmpty());

    // Every item from the first, wherever the cursor was.
    FRMSeleccionItemsOC todos(QStringLiteral("0000042"), {});
    todos.show();
    ASSERT_TRUE(QTest::qWaitFor([&todos] { return todos.Tabla1()->CantidadFilas() == 2; }));
    // Moves away from the first row so that a selection starting at the cursor would miss "12".
    todos.Tabla1()->VoyAFila(1);
    todos.SeleccionoTodos();
    // There is already an answer without calling Acepto: SeleccionoTodos chooses the lines and
    // accepts.
    ASSERT_TRUE(todos.Eleccion());
    EXPECT_EQ(todos.Eleccion()->items, (QStringList{"12", "7"}));

    // A company with sizes sees each size ordered and received, numbered from 01.
    {
        const bool talles = std::exchange(Gestion().Talle, true);
        // Size 00 ordered and size 14 received, the first and the last in the table's numbering;
        // the headings show them as 01 and 15.
        ejecuto(
            QStringLiteral("UPDATE OCITEMS SET CANTPEDT00 = 3, CANTRECT14 = 1 WHERE ITEM = '7'"));
        FRMSeleccionItemsOC conTalles(QStringLiteral("0000042"), {});
        conTalles.show();
        // Put back as soon as the window has been built and shown, ahead of the assertions that
        // could leave the test.
        Gestion().Talle = talles;
        ASSERT_TRUE(QTest::qWaitFor([&] { return conTalles.Tabla1()->CantidadFilas() == 2; }));
        QStringList titulos;
        for (int c = 0; c < conTalles.Tabla1()->CantidadColumnas(); ++c)
            titulos << conTalles.Tabla1()->Columna(c).Caption;
        ASSERT_TRUE(titulos.contains(QStringLiteral("Pedido T 01")));
        ASSERT_TRUE(titulos.contains(QStringLiteral("Recibido T 15")));
        // With sizes on, no heading may mention packages.
        EXPECT_EQ(titulos.filter(QStringLiteral("Bultos")), QStringList{}) << "no packages";
        EXPECT_EQ(conTalles.Tabla1()
                      ->Texto(1, int(titulos.indexOf(QStringLiteral("Pedido T 01"))))
                      .trimmed(),
                  QStringLiteral("3"));
        EXPECT_EQ(conTalles.Tabla1()
                      ->Texto(1, int(titulos.indexOf(QStringLiteral("Recibido T 15"))))
                      .trimmed(),
                  QStringLiteral("1"));
    }

    // Without items, "Seleccionar Todos" does nothing.
    FRMSeleccionItemsOC vacia(QStringLiteral("0000099"), {});
    vacia.show();
    vacia.SeleccionoTodos();
    EXPECT_FALSE(vacia.Eleccion());
    // With nothing to choose the window stays open instead of closing with an empty answer.
    EXPECT_TRUE(vacia.isVisible());
}

// The list is empty until "&Aceptar"; each condition lists its versions; moving on the list shows
// each one without opening it for editing; the keys and the double click act on the row.
TEST_P(AccionesOrdenImportacionPrueba, LaListaMuestraLaCondicionYActuaSobreSuFila)
{
    version("01", "00");              // neither
    version("02", "00", "ANA");       // approved
    version("03", "00", "ANA", true); // approved and received
    version("04", "00", "", true);    // received, never approved
    ListaOrdenesImportacion lista(entrada);
    lista.show();
    // Showing the window does not read any order; the first rows come with Continuo.
    EXPECT_EQ(lista.Tabla()->CantidadFilas(), 0);
    EXPECT_EQ(lista.COMCondicion()->currentText(), QStringLiteral("No Recepcionadas"));
    // Empty: only "Nuevo" and "Nuevo Según Orden de Compra".
    QStringList habilitados;
    for (const MenuABM::Opcion &o : lista.Menu())
        if (o.habilitado && !o.separador)
            habilitados << o.titulo;
    EXPECT_EQ(habilitados, (QStringList{"Nuevo", "Nuevo Según Orden de Compra"}));
    const auto secuencias = [&lista] {
        QStringList l;
        for (int f = 0; f < lista.Tabla()->CantidadFilas(); ++f)
            l << lista.Tabla()->Texto(f, 1).trimmed();
        return l;
    };
    // The four versions cover the combinations of approved and received, so each condition gives a
    // different list: 0 all, 1 received, 2 not received, 3 approved and not received, 4 neither.
    for (const auto &[condicion, filas] :
         {std::pair{0, QStringList{"01", "02", "03", "04"}}, std::pair{1, QStringList{"03", "04"}},
          std::pair{2, QStringList{"01", "02"}}, std::pair{3, QStringList{"02"}},
          std::pair{4, QStringList{"01"}}}) {
        lista.COMCondicion()->setCurrentIndex(condicion);
        entrada.pedidos.clear();
        // Changing the condition is not enough; the list is read again here.
        lista.Continuo();
        EXPECT_EQ(secuencias(), filas) << condicion;
    }
    lista.COMCondicion()->setCurrentIndex(0);
    lista.Continuo();
    entrada.pedidos.clear();
    lista.Tabla()->VoyAFila(1);
    // The row is shown through the entry some time after the move, so the test waits for the
    // request instead of expecting it at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !entrada.pedidos.isEmpty(); }));
    EXPECT_EQ(entrada.pedidos, QStringList{"muestro 00000123/02/00"}) << "shown, not edited";
    EXPECT_EQ(lista.FilaActual().aprobada, QStringLiteral("ANA"));
    EXPECT_FALSE(lista.FilaActual().recibida);
    // On version 04, received and never approved, where the list stays until Enter is pressed
    // below.
    lista.Tabla()->VoyAFila(3);
    EXPECT_TRUE(lista.FilaActual().recibida);
    // The observation's tip shows it whole.
    const QString larga = QStringLiteral("Embarque parcial: el resto sale en abril con la "
                                         "segunda factura del proveedor de Rotterdam");
    ejecuto(QStringLiteral("UPDATE OICABEZA SET OBSERVACION = '") + larga +
            QStringLiteral("' WHERE SECUENCIA = '01'"));
    // The text was changed behind the list's back, so it has to be read again before its tip can
    // show it.
    lista.Refresco();
    int observacion = -1;
    // Looks the column up by its field, so the test does not depend on the order of the columns.
    for (int c = 0; c < lista.Tabla()->CantidadColumnas(); ++c)
        if (lista.Tabla()->Columna(c).DataField == QLatin1String("OBSERVACION"))
            observacion = c;
    ASSERT_GE(observacion, 0);
    QTableView *vista = lista.Tabla()->Vista();
    const QModelIndex celda = vista->model()->index(0, observacion);
    // visualRect gives a place on the screen only for a cell in view, so the list is scrolled to
    // it first.
    vista->scrollTo(celda);
    const QPoint donde = vista->visualRect(celda).center();
    // The event is built by hand, with the position in the viewport and its global counterpart,
    // and sent directly, so there is no need to hold a mouse still until the tip appears.
    QHelpEvent ayuda(QEvent::ToolTip, donde, vista->viewport()->mapToGlobal(donde));
    QApplication::sendEvent(vista->viewport(), &ayuda);
    EXPECT_EQ(QToolTip::text(), larga);
    QToolTip::hideText();
    // Enter modifies: the received, never approved version opens.
    entrada.pedidos.clear();
    QTest::keyClick(lista.Tabla()->Vista(), Qt::Key_Return);
    EXPECT_EQ(entrada.modo, QStringLiteral("M"));
    EXPECT_TRUE(entrada.pedidos.contains(QStringLiteral("edito emision")));
    // Delete asks first; No keeps it.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    lista.Tabla()->VoyAFila(0);
    QTest::keyClick(lista.Tabla()->Vista(), Qt::Key_Delete);
    EXPECT_EQ(dialogos.textos(), QStringList{"Está seguro que desea eliminar la orden de "
                                             "importación 00000123/01/00"});
    // The four versions are still there after the No.
    EXPECT_EQ(filasDe("OICABEZA"), 4);
}

// The notices go by mail once the approval or its withdrawal is committed; a server that refuses
// or stays silent tells why and the approval stands.
TEST_P(AccionesOrdenImportacionPrueba, LosAvisosSeMandanPorCorreoYUnServidorQueFallaNoLosDeshace)
{
    // Replaces the fixture's handler, so in this test the notices are really mailed and avisos
    // stays empty.
    AvisosDeEventos::Instalo([](const QString &codigo, const QString &texto) {
        FRMMailWinsock::SendMail(codigo, texto);
    });
    version("01", "00");
    {
        // Sets up ANA, the two events and the mailbox that gets them. It lives in this block so
        // that the good server is gone before the failing ones are tried.
        AvisosDePrueba correo(
            QStringLiteral("ANA"), {QStringLiteral("7010105"), QStringLiteral("7010109")},
            QStringLiteral("gerencia@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(correo.listo());
        ASSERT_TRUE(
            Apruebo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00")));
        ASSERT_TRUE(Desapruebo(QStringLiteral("00000123"), QStringLiteral("01"),
                               QStringLiteral("00"), QStringLiteral("ANA")));
        // One mail for the approval and one for its withdrawal. They may arrive after the actions
        // return, so up to ten seconds are allowed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return correo.recibidos().size() == 2; }, 10000));
        for (const QJsonObject &m : correo.recibidos())
            EXPECT_TRUE(QJsonDocument(m).toJson().contains("00000123"))
                << QJsonDocument(m).toJson().toStdString();
    }
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI171%'"));
    CorreoSmtp::Opciones breve;
    // Two seconds of patience, so that the silent server makes the test wait briefly.
    breve.segundos = 2;
    CorreoSmtp::Transporte transporte{breve};
    // The transport is a local object and its address is kept, so it must be uninstalled before
    // this test returns.
    Correo::instalarTransporte(&transporte);
    ConstantesInicio::CargoEventos();
    DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("ANA");
    u.Email = QStringLiteral("ana@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    // One server refuses the recipient and the other never answers: two ways of failing that must
    // leave the same result.
    for (const QStringList &opciones :
         {QStringList{QStringLiteral("--rechazo"), QStringLiteral("gerencia@firma.com.ar")},
          QStringList{QStringLiteral("--silencioso")}}) {
        const ServidorSmtp servidor(opciones);
        ASSERT_TRUE(servidor.listo());
        // The server has a new port on each turn, so the rows of the previous turn go before the
        // new ones are inserted.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI171%'"));
        filaTablas(QStringLiteral("SI1710000000"),
                   QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
        filaTablas(QStringLiteral("SI1717010105"), QStringLiteral("gerencia@firma.com.ar"));
        // Takes the approval back directly, without the action, so that the next one starts from
        // an unapproved version and no withdrawal notice is sent.
        ejecuto(QStringLiteral("UPDATE OICABEZA SET APROBADA = NULL"));
        dialogos.olvido();
        // The approval answers true even though its mail fails, because it had already been
        // committed when the notice was sent.
        EXPECT_TRUE(Apruebo(QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("00")))
            << opciones.join(u' ').toStdString();
        EXPECT_EQ(aprobada(), QStringLiteral("ANA"));
        EXPECT_FALSE(dialogos.textos().isEmpty()) << "the failure is told";
        EXPECT_TRUE(servidor.recibidos().isEmpty());
    }
    // Undoes the globals this test changed, so the tests that follow do not use a transport that
    // no longer exists.
    Correo::instalarTransporte(nullptr);
    PerfilUsuario.clear();
    DatosGenerales.DominioEmails.clear();
}

// Runs the tests above once for each engine; parameterized tests do not run until they are
// instantiated.
TMOX_MOTORES_DE_PRUEBA(AccionesOrdenImportacionPrueba);

} // namespace
