// Draws the dispatch and lot assignment dialog over a small SQLite company, as it opens for an
// article kept by neither and for one kept by dispatch already, and once its run has ended,
// and saves them as PNG images: captura_asignacion_despacho <folder>. Run it under a display
// (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMAsignarDespachoPartida.h"
#include "TablaDeCampos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Seeds a temporary company, takes one dialog through two captures and a second dialog through a
// third, then prints the messages gathered on the way. It returns 2 without a folder argument, 1
// if the company can't be opened or a capture fails, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_asignacion_despacho <carpeta>\n");
        return 2;
    }
    // The slash is added once here, so "out" gives "out/FRMAsignarDespachoPartida.png" below.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialogosDePrueba avisos;
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // The keys end in codes used further down: CN in SI101CN is the article's origin, and 02 in
    // SI06102 is the value given to COMAduana.
    for (const char *fila : {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI101CN','CHINA')",
                             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI101AR','ARGENTINA')",
                             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI06101','BUENOS AIRES')",
                             "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI06102','EZEIZA')",
                             "INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,ORIGEN) VALUES "
                             "('01001','TORNILLO AUTOPERFORANTE 8 X 1','N','N','CN')"})
        ConexionGestion->Execute(QString::fromUtf8(fila));
    int estado = 0;
    // The two false flags match the N in DESPACHO and PARTIDA of the row inserted above.
    const FRMAsignarDespachoPartida::Pedido pedido{QStringLiteral("01001"),
                                                   QStringLiteral("TORNILLO AUTOPERFORANTE 8 X 1"),
                                                   false, false, QStringLiteral("CN")};
    {
        FRMAsignarDespachoPartida d(pedido);
        d.show();
        // A failed capture only marks the exit status, so the remaining images are still
        // attempted.
        if (!GuardoCaptura(d, carpeta + QStringLiteral("FRMAsignarDespachoPartida.png")))
            estado = 1;
        d.CamposDialogo().setValor(QStringLiteral("TXTNumero"), QStringLiteral("26001IC04000123"));
        d.CamposDialogo().setValor(QStringLiteral("TXTPartida"), QStringLiteral("L-2026-07"));
        d.CamposDialogo().setValor(QStringLiteral("COMAduana"), QStringLiteral("02"));
        // The Yes must be set before Acepto runs, so that a question asked there finds its answer
        // with nobody at the screen.
        avisos.respondo(Dialogos::Respuesta::Si);
        d.Acepto();
        d.show();
        if (!GuardoCaptura(d, carpeta + QStringLiteral("FRMAsignarDespachoPartida-Terminado.png")))
            estado = 1;
    }
    // Only the dispatch flag changes from the first request; the ARTICULO row isn't rewritten here
    // to match it.
    FRMAsignarDespachoPartida conDespacho(
        {pedido.articulo, pedido.descripcion, true, false, pedido.origen});
    conDespacho.show();
    if (!GuardoCaptura(conDespacho,
                       carpeta + QStringLiteral("FRMAsignarDespachoPartida-ConDespacho.png")))
        estado = 1;
    // These messages are for reading and don't affect the exit status.
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    // Connections are closed while the temporary folder still exists, since QTemporaryDir deletes
    // it when main returns.
    ConstantesInicio::CierroConexiones();
    return estado;
}
