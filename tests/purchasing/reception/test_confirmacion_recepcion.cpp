// The confirmation of a goods reception on each engine: its checks in their order, each sending
// the user to its tab and control; the number with its pending row, the authorisation rules by
// country, the perception thresholds, the posting with its notice after the commit, and a
// posting that fails keeping the reception under its number for the next press, which neither
// numbers nor prints again; installation GISP's service answering each step.

#include "ArchivoIni.h"
#include "AvisosDeEventos.h"
#include "ComprobantePendiente.h"
#include "ConexionQueFalla.h"
#include "ConfirmacionRecepcion.h"
#include "RecepcionDePrueba.h"
#include "ServidorSoapDePrueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace PruebasRecepcion;
using Recepcion::Confirmacion;
using FinConfirmacion = Recepcion::Confirmacion::Fin;

class ConfirmacionRecepcionPrueba : public RecepcionDePrueba
{
public:
    // What the cases of a table prepare on the company.
    void sql(const QString &sentencia) { ejecuto(sentencia); }
    // A goods voucher of the supplier already stored under code "RC".
    void cabezaGrabada(const QDate &fecha, const char *numero, const char *remito,
                       const char *letra = "X")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "NROREMITO) VALUES (?,'RC',?,?,'0000010',?)"),
            {fecha, QLatin1String(numero), QLatin1String(letra),
             *remito ? QVariant(QLatin1String(remito)) : QVariant()}));
    }

protected:
    void SetUp() override
    {
        RecepcionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + u' ' + texto;
        });
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        RecepcionDePrueba::TearDown();
    }

    // The services of a window whose numbering dialog gives the numbers of `numeros` in turn
    // (an empty one: cancelled) and whose prints are counted.
    Recepcion::ServiciosConfirmacion servicios()
    {
        Recepcion::ServiciosConfirmacion v;
        v.PidoNumero =
            [this](const SesionRecepcion &) -> std::optional<NumeracionSugerida::Eleccion> {
            ++pedidos;
            const QString n = numeros.isEmpty() ? QString() : numeros.takeFirst();
            if (n.isEmpty())
                return std::nullopt;
            NumeracionSugerida::Eleccion e;
            e.sucursal = n.left(4);
            e.numero = n.mid(4);
            return e;
        };
        v.PidoCai = [this](const Recepcion::PedidoCai &p) -> std::optional<Recepcion::Cai> {
            cais << p.cai + u' ' + p.vencimiento.toString(QStringLiteral("dd/MM/yyyy"));
            return Recepcion::Cai{QStringLiteral("12345678901234"), QDate(2026, 12, 31)};
        };
        v.Imprimo = [this](SesionRecepcion &s) {
            ++impresiones;
            if (alImprimir)
                alImprimir(s);
        };
        return v;
    }
    // A reception not numbered yet, its header read from the supplier.
    SesionRecepcion nueva(const char *codigo = "RC")
    {
        SesionRecepcion s = sesion(codigo);
        s.cabecera.numero.clear();
        s.cabecera.emision = s.cabecera.contable = s.cabecera.vencimiento = QDate(2026, 3, 2);
        return s;
    }
    int pendientes()
    {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES WHERE ORIGEN = 'IR'"));
    }
    int cuenta(const char *consulta) { return CuentaDe(*ConexionGestion, QLatin1String(consulta)); }

    QStringList avisos;
    QStringList numeros;
    QStringList cais;
    int pedidos = 0;
    int impresiones = 0;
    std::function<void(SesionRecepcion &)> alImprimir;
};

// Each failing input stops the confirmation with its message, on its tab and control, before
// anything is numbered.
TEST_P(ConfirmacionRecepcionPrueba, CadaComprobacionRechazaConSuMensajePestaniaYFoco)
{
    const auto barro = [](SesionRecepcion &s, int opcion) { s.cabecera.opciones[opcion] = u'S'; };
    struct Caso
    {
        const char *nombre;
        std::function<void(ConfirmacionRecepcionPrueba &, SesionRecepcion &)> preparo;
        const char *mensaje; // empty: a question answered No, nothing else told
        int pestania;
        const char *control;
    };
    const Caso casos[] = {
        {"un código que se imprime con un formato sin copias",
         [](auto &, SesionRecepcion &s) {
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
             s.cabecera.tipo.formato = QStringLiteral("1");
         },
         "El código RC se imprime con el formato 1, que no tiene copias definidas: el "
         "comprobante se numeraría y registraría sin imprimirse.\n\nDefina sus copias en "
         "Opciones > Comprobantes, pestaña Copias de Comprobantes, o deje el código sin formato "
         "de impresión.",
         0, "COMCodMovimiento"},
        {"total cero con la factura permitida: se pregunta", [](auto &, SesionRecepcion &) {},
         "El TOTAL del comprobante que quiere confirmar es CERO", -1, ""},
        {"total cero sin poder recibir factura: no se pregunta y se pide el remito",
         [barro](auto &, SesionRecepcion &s) { barro(s, 12); },
         "No se ha ingresado el Número de Remito del Proveedor.", 0, "TXTRemitoS"},
        {"cuenta corriente sin tipo de operación",
         [](auto &, SesionRecepcion &s) {
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
             s.cabecera.generaCtaCte = true;
         },
         "Tipo de Operación erronea", 0, "COMOperacion"},
        {"letra E con un número de ceros",
         [](auto &, SesionRecepcion &s) {
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
             s.cabecera.letra = QStringLiteral("E");
             s.cabecera.nroRealS = QStringLiteral("0000");
             s.cabecera.nroReal = QStringLiteral("00000000");
         },
         "No se ha ingresado el Número de Comprobante del Proveedor.", 0, "TXTNroRealS"},
        {"contabilización antes de la emisión",
         [](auto &, SesionRecepcion &s) {
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
             s.cabecera.generaCtaCte = true;
             s.cabecera.operacion = QStringLiteral("01");
             s.cabecera.nroRealS = QStringLiteral("0001");
             s.cabecera.nroReal = QStringLiteral("00000099");
             s.cabecera.contable = QDate(2026, 3, 1);
         },
         "La Fecha de Contabilización es menor que la de Emisión.", 0, "TXTFecEmision"},
        {"vencimiento antes de la emisión",
         [](auto &, SesionRecepcion &s) {
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
             s.cabecera.vencimiento = QDate(2026, 3, 1);
         },
         "La Fecha de Vencimiento es Menor a la de Emisión.", 0, "TXTFecVencimiento"},
        {"una serie repetida en dos items del artículo",
         [](auto &, SesionRecepcion &s) {
             RegistroItemRecepcion a = linea("A1", 1, 10);
             a.Series[0] = QStringLiteral("S-1");
             ASSERT_TRUE(s.AgregoItem(a));
             ASSERT_TRUE(s.AgregoItem(a));
         },
         "se repite en el item 001", 1, "Tabla"},
        {"un artículo con despacho sin número de despacho",
         [](auto &p, SesionRecepcion &s) {
             p.sql(QStringLiteral("UPDATE ARTICULO SET DESPACHO = 'S' WHERE NUMERO = 'A1'"));
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
         },
         "No se ha ingresado el número de despacho", 0, "TXTDespacho"},
        {"items cambiados después de generar el asiento",
         [](auto &, SesionRecepcion &s) {
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
             Recepcion::Cabecera &c = s.cabecera;
             c.generaCtaCte = true;
             c.operacion = QStringLiteral("01");
             c.nroRealS = QStringLiteral("0001");
             c.nroReal = QStringLiteral("00000099");
             c.tipo.opcionAsiento = QStringLiteral("P");
             c.tipo.modeloAsiento = QStringLiteral("M1");
             s.asiento.sugerido = true;
             s.itemsModificados = true;
         },
         "Se han modificado los Items", 3, "TDBImputaciones"},
        {"QELM: remito duplicado con la opción 16 barrada",
         [barro](auto &p, SesionRecepcion &s) {
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
             DatosGenerales.NMOD = QStringLiteral("QELM");
             s.cabecera.remitoS = QStringLiteral("0001");
             s.cabecera.remito = QStringLiteral("00000055");
             barro(s, 15);
             p.cabezaGrabada(QDate(2026, 1, 5), "000100000009", "000100000055");
         },
         "Remito duplicado.", -1, ""},
        {"QELM: remito duplicado con la opción 16 abierta se pregunta",
         [](auto &p, SesionRecepcion &s) {
             ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
             DatosGenerales.NMOD = QStringLiteral("QELM");
             s.cabecera.remitoS = QStringLiteral("0001");
             s.cabecera.remito = QStringLiteral("00000055");
             p.cabezaGrabada(QDate(2026, 1, 5), "000100000009", "000100000055");
         },
         "Desea Continuar ?", -1, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuto(QStringLiteral("DELETE FROM ITCABEZA"));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET DESPACHO = 'N'"));
        DatosGenerales.NMOD.clear();
        dialogos.olvido();
        SesionRecepcion s = nueva();
        k.preparo(*this, s);
        const QByteArray antes = s.SesionEnTexto();
        dialogos.respondo(Dialogos::Respuesta::No);
        Confirmacion confirmacion(servicios());
        EXPECT_EQ(confirmacion.Acepto(s), FinConfirmacion::Detenida);
        EXPECT_TRUE(vio(QString::fromUtf8(k.mensaje)))
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(confirmacion.Destino().pestania, k.pestania);
        EXPECT_EQ(confirmacion.Destino().control, QLatin1String(k.control));
        EXPECT_EQ(pedidos, 0);
        EXPECT_EQ(pendientes(), 0);
        EXPECT_EQ(s.SesionEnTexto(), antes);
        dialogos.sinRespuestas();
    }
}

// A cancelled numbering writes nothing; a number already used as a goods voucher is told and
// given up.
TEST_P(ConfirmacionRecepcionPrueba, UnNumeroCanceladoOExistenteNoEscribeNada)
{
    SesionRecepcion s = nueva();
    ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
    Confirmacion confirmacion(servicios());
    numeros = {QString()};
    EXPECT_EQ(confirmacion.Acepto(s), FinConfirmacion::Detenida);
    EXPECT_TRUE(s.cabecera.numero.isEmpty());
    cabezaGrabada(QDate(2026, 3, 2), "000100000004", "", "A");
    numeros = {QStringLiteral("000100000004")};
    EXPECT_EQ(confirmacion.Acepto(s), FinConfirmacion::Detenida);
    EXPECT_TRUE(vio(QStringLiteral("Existente")));
    EXPECT_TRUE(s.cabecera.numero.isEmpty());
    EXPECT_FALSE(confirmacion.Retenida());
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(impresiones, 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ITCABEZA"), 1);
}

// The printing authorisation by country, kind, letter, fiscal kind and issue date: asked with
// what the dialog proposes, given without the dialog, or the supplier's left.
TEST_P(ConfirmacionRecepcionPrueba, LaAutorizacionSigueLaReglaDelPais)
{
    using Modo = Recepcion::ReglaCai::Modo;
    struct Caso
    {
        const char *pais, *tipo, *letra, *fiscal;
        QDate emision;
        Modo modo;
        const char *cai;
        QDate vencimiento;
    };
    const QDate propio(2026, 6, 30);
    const Caso casos[] = {
        {"", "FP", "B", "N", QDate(2003, 12, 31), Modo::Doy, "CAIPROV", propio},
        {"", "FP", "B", "N", QDate(2004, 1, 1), Modo::Pido, "CAIPROV", propio},
        {"", "FP", "A", "C", QDate(2026, 3, 2), Modo::Pido, "CAIPROV", QDate(2026, 3, 2)},
        {"", "CP", "C", "E", QDate(2026, 3, 2), Modo::Pido, "", QDate(2026, 3, 12)},
        {"", "FP", "C", "N", QDate(2026, 3, 2), Modo::Doy, "", QDate()},
        {"", "OP", "A", "N", QDate(2026, 3, 2), Modo::Doy, "", QDate()},
        {"P", "FP", "A", "F", QDate(2026, 3, 2), Modo::Pido, "CAIPROV", QDate(2026, 3, 2)},
        {"P", "FP", "C", "N", QDate(2026, 3, 2), Modo::Dejo, "CAIPROV", propio},
        {"B", "FP", "A", "N", QDate(2026, 3, 2), Modo::Dejo, "CAIPROV", propio},
        {"U", "FP", "A", "N", QDate(2026, 3, 2), Modo::Doy, "", QDate()},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.pais) + k.tipo + k.letra + k.fiscal +
                     k.emision.toString().toStdString());
        DatosGenerales.PAIS = QLatin1String(k.pais);
        Recepcion::Cabecera c;
        c.tipo.tipo = QLatin1String(k.tipo);
        c.letra = QLatin1String(k.letra);
        c.fiscal = QLatin1String(k.fiscal);
        c.emision = k.emision;
        c.cai = QStringLiteral("CAIPROV");
        c.vencimientoCai = propio;
        const Recepcion::ReglaCai r = Recepcion::ReglaAutorizacion(c);
        EXPECT_EQ(r.modo, k.modo);
        EXPECT_EQ(r.pedido.cai, QLatin1String(k.cai));
        EXPECT_EQ(r.pedido.vencimiento, k.vencimiento);
    }
}

// The VAT perception at the company's minimum is taken off the items and the totals; a cent
// above it stays, and so does any on a note applied to a voucher that carried one.
TEST_P(ConfirmacionRecepcionPrueba, LaPercepcionEnElMinimoSeDescartaYUnCentavoMasQueda)
{
    struct Caso
    {
        double minimo;
        double aplicada;
        double queda;
    };
    // 2 × 50 of the perception article: 3.00 of VAT perception.
    for (const Caso &k : {Caso{3.00, 0, 0}, Caso{2.99, 0, 3.00}, Caso{3.00, 1.5, 3.00}}) {
        SCOPED_TRACE(k.minimo);
        DatosGenerales.MinimoPerc = k.minimo;
        SesionRecepcion s = nueva();
        if (k.aplicada != 0) {
            s.cabecera.aplicacionS = QStringLiteral("0001");
            s.cabecera.aplicacion = QStringLiteral("00000100");
            s.cabecera.percepcionIvaAplicada = k.aplicada;
            s.CalculoFactores();
        }
        ASSERT_TRUE(s.AgregoItem(linea("A3", 2, 50)));
        ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
        s.UmbralesPercepcion();
        EXPECT_DOUBLE_EQ(s.items.filas[0].PercIva, k.queda);
        EXPECT_DOUBLE_EQ(s.items.filas[0].Total, 121 + k.queda);
        EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaPercepcionIva], k.queda);
    }
}

// Six of ten ordered received through the confirmation: the goods voucher, its item, the
// order's received units, the stock, the audit row and the supplier voucher, the notice of the
// order after the commit; a reception without order sends the other notice.
TEST_P(ConfirmacionRecepcionPrueba, SeisDeDiezPedidosQuedanRegistradosConSuAviso)
{
    orden({"001,A1,10,0"});
    SesionRecepcion s = nueva();
    conOrden(s);
    Recepcion::Cabecera &c = s.cabecera;
    c.generaCtaCte = true;
    c.operacion = QStringLiteral("01");
    c.nroRealS = QStringLiteral("0003");
    c.nroReal = QStringLiteral("00000456");
    c.fiscal = QStringLiteral("N");
    c.letra = QStringLiteral("B");
    ASSERT_TRUE(s.AgregoItem(linea("A1", 6, 10, "001")));
    Confirmacion confirmacion(servicios());
    numeros = {QStringLiteral("000100000021"), QStringLiteral("000100000022")};
    ASSERT_EQ(confirmacion.Acepto(s), FinConfirmacion::Registrada);
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("RC000100000021")});
    EXPECT_EQ(cuenta("SELECT CAST(UNIDADES AS INTEGER) FROM ITITEMS"), 6);
    EXPECT_EQ(recibidos(), QStringList{QStringLiteral("001 6")});
    EXPECT_EQ(cuenta("SELECT CAST(UNIDADES AS INTEGER) FROM STOCK WHERE ARTICULO = 'A1'"), 6);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'IR'"), 1);
    EXPECT_EQ(columna(QStringLiteral("SELECT CAI FROM CTAPROCOMP")),
              QStringList{QStringLiteral("12345678901234")});
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("2060101 Proveedor: 0000010\r\nOrden de Compra: "
                                                 "000100000007")});

    SesionRecepcion sin = nueva();
    ASSERT_TRUE(sin.AgregoItem(linea("A1", 1, 10)));
    avisos.clear();
    ASSERT_EQ(confirmacion.Acepto(sin), FinConfirmacion::Registrada);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("2060102 Proveedor: 0000010\r\nFecha: 02/03/2026"
                                                 "\r\nCodigo: RC\r\nComprobante: 000100000022")});
}

// A failure at any statement of the posting leaves nothing written and the reception held under
// its number with its pending row; the next press posts it with the same number, without
// numbering or printing again.
TEST_P(ConfirmacionRecepcionPrueba, UnPosteoFallidoConservaElNumeroYElSiguienteNoReimprime)
{
    std::unique_ptr<ConexionQueFalla> falla;
    int enesima = 1 << 30;
    // The failure is armed once the reception is printed, so that only what follows fails:
    // the pending row's update and every statement of the posting.
    alImprimir = [&](SesionRecepcion &) {
        falla = std::make_unique<ConexionQueFalla>(*ConexionGestion, enesima);
    };
    int n = 0;
    const auto recepcion = [&] {
        numeros = {QStringLiteral("0001%1").arg(++n, 8, 10, QLatin1Char('0'))};
        SesionRecepcion s = nueva();
        EXPECT_TRUE(s.AgregoItem(linea("A1", 2, 10)));
        return s;
    };
    // The statements of a whole confirmation after its print, recorded on one that posts onto
    // the stock row an earlier one made, as every later one does.
    QStringList sentencias;
    for (int vez = 0; vez < 2; ++vez) {
        SesionRecepcion s = recepcion();
        Confirmacion confirmacion(servicios());
        ASSERT_EQ(confirmacion.Acepto(s), FinConfirmacion::Registrada);
        sentencias = falla->sentencias();
        falla.reset();
    }
    int fallidas = 0;
    for (enesima = 1; enesima <= sentencias.size(); ++enesima) {
        // A read refused ends the program in the field: only writes are refused in turn.
        // An audit row refused stops nothing (its rule is the audit routine's).
        if (sentencias[enesima - 1].trimmed().startsWith(QLatin1String("SELECT"),
                                                         Qt::CaseInsensitive) ||
            sentencias[enesima - 1].contains(QLatin1String("INTO AUDITA")))
            continue;
        SCOPED_TRACE(sentencias[enesima - 1].toStdString());
        pedidos = impresiones = 0;
        SesionRecepcion s = recepcion();
        const QString numero = numeros.first();
        const auto guardada = [&] {
            return columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA WHERE NROCOMP = '") +
                           numero + u'\'');
        };
        const auto existencia = [this] {
            return cuenta("SELECT COALESCE(CAST(SUM(UNIDADES) AS INTEGER), 0) FROM STOCK WHERE "
                          "ARTICULO = 'A1'");
        };
        const int antes = existencia();
        Confirmacion confirmacion(servicios());
        EXPECT_EQ(confirmacion.Acepto(s), FinConfirmacion::Retenida);
        falla.reset();
        ++fallidas;
        EXPECT_EQ(s.cabecera.numero, numero);
        EXPECT_EQ(guardada(), QStringList());
        EXPECT_EQ(existencia(), antes);
        EXPECT_EQ(pendientes(), 1);
        EXPECT_EQ(confirmacion.Acepto(s), FinConfirmacion::Registrada);
        EXPECT_EQ(guardada(), QStringList{numero});
        EXPECT_EQ(pedidos, 1);
        EXPECT_EQ(impresiones, 1);
        EXPECT_EQ(pendientes(), 0);
    }
    EXPECT_GT(fallidas, 4) << "pending row, header, item, stock";
    EXPECT_EQ(cuenta("SELECT CAST(SUM(UNIDADES) AS INTEGER) FROM STOCK WHERE ARTICULO = 'A1'"),
              2 * n);
}

// Another workstation that stored a goods voucher under the number between the numbering and
// the posting: the posting checks again inside its transaction, writes nothing and keeps the
// reception held.
TEST_P(ConfirmacionRecepcionPrueba, UnNumeroQueOtroPuestoUsoEntreTantoNoSeGrabaDosVeces)
{
    SesionRecepcion s = nueva();
    ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 10)));
    numeros = {QStringLiteral("000100000031")};
    alImprimir = [this](SesionRecepcion &) {
        cabezaGrabada(QDate(2026, 3, 2), "000100000031", "", "A");
    };
    Confirmacion confirmacion(servicios());
    EXPECT_EQ(confirmacion.Acepto(s), FinConfirmacion::Retenida);
    EXPECT_TRUE(vio(QStringLiteral("ya fue registrado por otro puesto")));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ITITEMS"), 0);
    EXPECT_EQ(pendientes(), 1);
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionRecepcionPrueba);

// Installation GISP: the client's service validates the reception before its print and is told
// of it inside the posting, after every local write. Its answers, press by press: a refused
// validation holds the reception under its number, a refused number gives the number back, a
// refused send rolls every local write back; the next press, with the service accepting, posts
// it with one print.
class ConfirmacionRecepcionGisp : public ConfirmacionRecepcionPrueba
{
protected:
    void SetUp() override
    {
        ConfirmacionRecepcionPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gisp = std::make_unique<InstalacionGisp>(
            base->carpeta(),
            QStringList{QStringLiteral("WSRECEPCIONVALIDACION"), QStringLiteral("WSRECEPCION")});
        servidor = &gisp->servidor;
        ASSERT_FALSE(servidor->direccion().isEmpty());
        ASSERT_TRUE(ArchivoIni::grabo(base->carpeta() + QStringLiteral("Tmo7Base.ini"),
                                      QStringLiteral("WSCODIGOSRECEPCION"), QStringLiteral("RC"),
                                      QStringLiteral("RE7")));
        // A brand of the client's own system on the article received.
        filaTablas(QStringLiteral("SI401ZU"), QString(30, u' ') + u'S');
        ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA = 'ZU' WHERE NUMERO = 'A1'"));
    }
    void TearDown() override
    {
        gisp.reset();
        ConfirmacionRecepcionPrueba::TearDown();
    }
    std::unique_ptr<InstalacionGisp> gisp;
    ServidorSoap *servidor = nullptr;
};

TEST_P(ConfirmacionRecepcionGisp, CadaRespuestaDelServicioRetieneDevuelveElNumeroODeshace)
{
    int recibidas = 0;
    for (const RespuestaGisp &k : kRespuestasGisp) {
        SCOPED_TRACE(k.nombre);
        SesionRecepcion s = nueva();
        ASSERT_TRUE(s.AgregoItem(linea("A1", 2, 10)));
        numeros = {QStringLiteral("0001%1").arg(++recibidas * 2 - 1, 8, 10, QLatin1Char('0')),
                   QStringLiteral("0001%1").arg(recibidas * 2, 8, 10, QLatin1Char('0'))};
        // The print runs between the validation and the send: the send finds its own answer.
        QByteArray envio = k.envio;
        alImprimir = [this, &envio](SesionRecepcion &) { servidor->respondo(envio); };
        Confirmacion confirmacion(servicios());
        const int pedidos0 = pedidos, impresiones0 = impresiones;
        servidor->respondo(k.validacion);
        dialogos.olvido();
        EXPECT_EQ(confirmacion.Acepto(s),
                  k.retenida ? FinConfirmacion::Retenida : FinConfirmacion::Detenida);
        EXPECT_TRUE(vio(QLatin1String(k.mensaje))) << dialogos.textos().join(u'|').toStdString();
        // Nothing local remains of a refused reception.
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ITCABEZA"), recibidas - 1);
        EXPECT_EQ(cuenta("SELECT COALESCE(CAST(SUM(UNIDADES) AS INTEGER), 0) FROM STOCK"),
                  2 * (recibidas - 1));
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'IR'"), recibidas - 1);
        EXPECT_EQ(pendientes(), k.retenida ? 1 : 0);

        envio.clear();
        servidor->respondo({});
        EXPECT_EQ(confirmacion.Acepto(s), FinConfirmacion::Registrada)
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(pedidos - pedidos0, k.numeros);
        EXPECT_EQ(impresiones - impresiones0, 1);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ITCABEZA"), recibidas);
        EXPECT_EQ(pendientes(), 0);
    }
    // The service heard each reception's validation and send, the article among them.
    const QStringList oidos = servidor->pedidos();
    EXPECT_GE(oidos.size(), 8);
    EXPECT_FALSE(oidos.filter(QStringLiteral("A1")).isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionRecepcionGisp);

} // namespace
