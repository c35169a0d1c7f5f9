// The "&Aceptar" of an import order's reception on each engine: its checks in their order
// (message and where the user goes), the number asked and taken with the pending row, the
// print before the posting, and a posting that fails keeping entry and number so that the next
// press posts it without numbering or printing again.

#include "ArchivoIni.h"
#include "ConexionQueFalla.h"
#include "ConfirmacionRecepcionOrden.h"
#include "EmpresaRecepcionOrden.h"
#include "ServidorSoapDePrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace PruebasRecepcionOrden;
using FinAceptar = RI::ConfirmacionRecepcionOrden::Fin;

class ConfirmacionRecepcionOrdenPrueba : public EmpresaRecepcionOrden
{
protected:
    // The receptions print: the code's copies selector has its copy row, one copy on paper
    // through a format that holds an entry (the print itself is the service's). A reception
    // mails nothing: a copy marked for mail would print nothing.
    void SetUp() override
    {
        EmpresaRecepcionOrden::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI6419C001"), QStringLiteral("1001A1513  "));
        filaTablas(QStringLiteral("SI141IR11"),
                   funcionTablas({{1, "Original"}, {23, "1"}, {24, "9"}}));
    }
    RI::ServiciosRecepcion servicios()
    {
        RI::ServiciosRecepcion s;
        s.PidoNumero =
            [this](
                const RI::SesionRecepcionOrden &r) -> std::optional<NumeracionSugerida::Eleccion> {
            ++numerosPedidos;
            EXPECT_EQ(r.cabecera.movimiento.TipoNumeracion(), QStringLiteral("IR"));
            if (cancelaNumero)
                return std::nullopt;
            NumeracionSugerida::Eleccion e;
            e.sucursal = QStringLiteral("0001");
            e.valor = 4 + numerosPedidos;
            e.numero = QString::number(e.valor).rightJustified(8, u'0');
            return e;
        };
        s.Imprimo = [this](RI::SesionRecepcionOrden &r) {
            ++impresiones;
            r.cabecera.comentario = QStringLiteral("Llego en dos camiones");
        };
        return s;
    }
    int numerosPedidos = 0;
    int impresiones = 0;
    bool cancelaNumero = false;
};

// Failing input → message and where the user goes; nothing is numbered, printed or written.
TEST_P(ConfirmacionRecepcionOrdenPrueba, CadaControlRechazaConSuMensajeYFoco)
{
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "S1", 1, 1, 5, 5));
    ASSERT_TRUE(GraboItemOrden(kOrden, "002", "S1", 1, 1, 5, 5));
    ASSERT_TRUE(GraboItemOrden(kOrden, "003", "P1", 1, 1, 5, 5));
    struct Caso
    {
        const char *nombre;
        std::function<void(RI::SesionRecepcionOrden &)> cambio;
        QString mensaje;
        int pestania;
        const char *control;
    };
    const QString sinNumero =
        QStringLiteral("No se ha ingresado el número de comprobante del proveedor.");
    const Caso casos[] = {
        {"sin numero del proveedor",
         [](RI::SesionRecepcionOrden &s) { s.cabecera.nroRealS = s.cabecera.nroReal = {}; },
         sinNumero, 0, "TXTNroRealS"},
        {"once ceros",
         [](RI::SesionRecepcionOrden &s) {
             s.cabecera.nroRealS = QStringLiteral("000");
             s.cabecera.nroReal = QStringLiteral("00000000");
         },
         sinNumero, 0, "TXTNroRealS"},
        {"doce ceros",
         [](RI::SesionRecepcionOrden &s) {
             s.cabecera.nroRealS = QStringLiteral("0000");
             s.cabecera.nroReal = QStringLiteral("00000000");
         },
         sinNumero, 0, "TXTNroRealS"},
        {"la misma serie en dos items del articulo",
         [](RI::SesionRecepcionOrden &s) {
             s.filas[0].series = QStringLiteral("X1").leftJustified(15) + QStringLiteral("X2");
             s.filas[1].series = QStringLiteral("X3").leftJustified(15) + QStringLiteral("X2");
         },
         QStringLiteral("El numero de serie X2 del item 002\nse repite en el item 001"), 1,
         "Tabla"},
        // A copies selector without copy rows would leave it numbered with nothing printed.
        {"un código que se imprime con un formato sin copias",
         [](RI::SesionRecepcionOrden &s) { s.cabecera.movimiento.copias = QStringLiteral("2"); },
         QStringLiteral("El código IM se imprime con el formato 2, que no tiene copias "
                        "definidas: el comprobante se numeraría y registraría sin imprimirse.\n\n"
                        "Defina sus copias en Opciones > Comprobantes, pestaña Copias de "
                        "Comprobantes, o deje el código sin formato de impresión."),
         0, "COMCodMovimiento"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden);
        s.cabecera.numero.clear();
        k.cambio(s);
        RI::ConfirmacionRecepcionOrden c(servicios());
        dialogos.olvido();
        EXPECT_EQ(c.Acepto(s), FinAceptar::Detenida);
        EXPECT_EQ(dialogos.textos(), QStringList{k.mensaje});
        EXPECT_EQ(c.Destino().pestania, k.pestania);
        EXPECT_EQ(c.Destino().control, QLatin1String(k.control));
    }
    EXPECT_EQ(numerosPedidos, 0);
    EXPECT_EQ(impresiones, 0);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 0);
    // The same serial on rows of different articles passes; twice within one row it does not.
    RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden);
    s.filas[0].series = QStringLiteral("X1");
    s.filas[2].series = QStringLiteral("X1");
    EXPECT_FALSE(RI::BuscoSerieRepetida(s).has_value());
    s.filas[2].series = QStringLiteral("X1").leftJustified(15) + QStringLiteral("X1");
    dialogos.olvido();
    EXPECT_FALSE(RI::ControloSerie(s, QStringLiteral("T")));
    EXPECT_EQ(dialogos.textos(),
              QStringList{
                  QStringLiteral("El numero de serie X1 del item 003\nse repite en el item 003")});
}

// A cancelled numbering posts nothing; a posting that fails keeps entry, number and pending
// row, and the next press posts it under that number, printed once with its comment.
// An order none of whose rows is posted (deleted from the grid, or an inventory article at 0) is
// numbered, printed and received all the same, with a voucher without items.
TEST_P(ConfirmacionRecepcionOrdenPrueba, SinNadaQueRecibirSeNumeraImprimeYRecibe)
{
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "S1", 1, 1, 5, 5));
    ASSERT_TRUE(GraboItemOrden(kOrden, "002", "P1", 1, 1, 5, 5));
    RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden);
    s.cabecera.numero.clear();
    s.filas[0].articulo.clear();
    s.filas[1].cantidad = 0;
    RI::ConfirmacionRecepcionOrden c(servicios());
    dialogos.olvido();
    EXPECT_EQ(c.Acepto(s), FinAceptar::Registrada) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(numerosPedidos, 1);
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 1);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), 0);
    EXPECT_EQ(filas("SELECT COMPREC FROM OICABEZA"), QStringLiteral("000100000005"));
    EXPECT_EQ(pendientes(), 0);
}

TEST_P(ConfirmacionRecepcionOrdenPrueba, UnPosteoFallidoSeReintentaConSuNumeroSinImprimirDeNuevo)
{
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 2, 2, 5, 10));
    RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden);
    s.cabecera.numero.clear();
    {
        cancelaNumero = true;
        RI::ConfirmacionRecepcionOrden c(servicios());
        EXPECT_EQ(c.Acepto(s), FinAceptar::Detenida);
        EXPECT_FALSE(c.Retenida());
        EXPECT_EQ(impresiones, 0);
        EXPECT_EQ(pendientes(), 0);
        cancelaNumero = false;
    }
    // Another order of the same shape accepted once, its statements recorded: the failing
    // statement is its first stock write.
    const QString otra = QStringLiteral("00000002");
    ASSERT_TRUE(GraboOrdenImportacion(otra));
    ASSERT_TRUE(GraboItemOrden(otra, "001", "P1", 2, 2, 5, 10));
    int enesima = 0;
    {
        RI::SesionRecepcionOrden o = RecepcionDeOrden(otra);
        o.cabecera.numero.clear();
        RI::ConfirmacionRecepcionOrden c(servicios());
        ConexionQueFalla registro(*ConexionGestion, 1 << 30);
        ASSERT_EQ(c.Acepto(o), FinAceptar::Registrada);
        const QStringList &t = registro.sentencias();
        const auto stock = std::find_if(t.begin(), t.end(), [](const QString &x) {
            return x.trimmed().startsWith(QLatin1String("INSERT INTO STOCK"));
        });
        ASSERT_NE(stock, t.end());
        enesima = int(stock - t.begin()) + 1;
    }
    RI::ConfirmacionRecepcionOrden c(servicios());
    const QByteArray tecleada = s.SesionEnTexto();
    {
        ConexionQueFalla falla(*ConexionGestion, enesima);
        EXPECT_EQ(c.Acepto(s), FinAceptar::Retenida);
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_TRUE(c.Retenida());
    EXPECT_EQ(s.cabecera.numero, QStringLiteral("000100000007"));
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 1);
    EXPECT_EQ(pendientes(), 1);
    EXPECT_EQ(c.Acepto(s), FinAceptar::Registrada) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(numerosPedidos, 3) << "the cancelled ask, the other order's and this one's";
    EXPECT_EQ(impresiones, 2);
    EXPECT_EQ(filas("SELECT NROCOMP || ' ' || COMENTARIO FROM ITCABEZA WHERE ORDENIMP = "
                    "'000000010100'"),
              QStringLiteral("000100000007 Llego en dos camiones"));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_FALSE(c.Retenida());
    // What was typed stays as it was, the number and comment added.
    RI::SesionRecepcionOrden vuelta;
    ASSERT_TRUE(vuelta.SesionDeTexto(tecleada));
    EXPECT_EQ(vuelta.filas.size(), s.filas.size());
    EXPECT_DOUBLE_EQ(vuelta.filas[0].cantidad, s.filas[0].cantidad);
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionRecepcionOrdenPrueba);

// Installation GISP: the client's service validates the reception before its print and is told
// of it after every local write. Its answers, press by press: a refused validation holds the
// reception under its number, a refused number gives it back, a refused send rolls every local
// write back; the press after the service accepts posts it, printed once.
class ConfirmacionRecepcionOrdenGisp : public ConfirmacionRecepcionOrdenPrueba
{
protected:
    void SetUp() override
    {
        ConfirmacionRecepcionOrdenPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gisp = std::make_unique<InstalacionGisp>(
            base->carpeta(),
            QStringList{QStringLiteral("WSRECEPCIONVALIDACION"), QStringLiteral("WSRECEPCION")});
        servidor = &gisp->servidor;
        ASSERT_FALSE(servidor->direccion().isEmpty());
        ASSERT_TRUE(ArchivoIni::grabo(base->carpeta() + QStringLiteral("Tmo7Base.ini"),
                                      QStringLiteral("WSCODIGOSRECEPCION"), QStringLiteral("IM"),
                                      QStringLiteral("OP7")));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401ZU','") +
                QString(30, QLatin1Char(' ')) + QStringLiteral("S')"));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA='ZU' WHERE NUMERO='P1'"));
    }
    void TearDown() override
    {
        gisp.reset();
        ConfirmacionRecepcionOrdenPrueba::TearDown();
    }
    std::unique_ptr<InstalacionGisp> gisp;
    ServidorSoap *servidor = nullptr;
};

TEST_P(ConfirmacionRecepcionOrdenGisp, CadaRespuestaDelServicioRetieneDevuelveElNumeroODeshace)
{
    int recibidas = 0;
    for (const RespuestaGisp &k : kRespuestasGisp) {
        SCOPED_TRACE(k.nombre);
        const QString orden = QString::number(++recibidas).rightJustified(8, u'0');
        ASSERT_TRUE(GraboOrdenImportacion(orden));
        ASSERT_TRUE(GraboItemOrden(orden, "001", "P1", 2, 2, 5, 10));
        RI::SesionRecepcionOrden s = RecepcionDeOrden(orden);
        s.cabecera.numero.clear();
        RI::ServiciosRecepcion v = servicios();
        // The print runs between the validation and the send: the send finds its own answer.
        QByteArray envio = k.envio;
        v.Imprimo = [this, &envio, imprimo = v.Imprimo](RI::SesionRecepcionOrden &r) {
            imprimo(r);
            servidor->respondo(envio);
        };
        RI::ConfirmacionRecepcionOrden c(v);
        const int numeros = numerosPedidos, impresiones0 = impresiones;
        servidor->respondo(k.validacion);
        dialogos.olvido();
        EXPECT_EQ(c.Acepto(s), k.retenida ? FinAceptar::Retenida : FinAceptar::Detenida);
        ASSERT_FALSE(dialogos.textos().isEmpty());
        EXPECT_TRUE(dialogos.textos().last().contains(QLatin1String(k.mensaje)))
            << dialogos.textos().join(u'|').toStdString();
        // Nothing local remains of a refused reception.
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), recibidas - 1);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE COMPREC IS NOT NULL")),
                  recibidas - 1);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COALESCE(CAST(SUM(UNIDADES) AS INTEGER), 0) FROM "
                                        "STOCK")),
                  2 * (recibidas - 1));
        EXPECT_EQ(pendientes(), k.retenida ? 1 : 0);

        envio.clear();
        servidor->respondo({});
        EXPECT_EQ(c.Acepto(s), FinAceptar::Registrada)
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(numerosPedidos - numeros, k.numeros);
        EXPECT_EQ(impresiones - impresiones0, 1);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), recibidas);
        EXPECT_EQ(pendientes(), 0);
    }
    // The service heard every posted reception, last of all its writes.
    EXPECT_GE(servidor->pedidos().size(), 6);
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionRecepcionOrdenGisp);

} // namespace
