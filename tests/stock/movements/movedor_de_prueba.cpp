// One workstation saving stock exits of one code, branch and article, each taking a serial of
// the shared pool and its number from the shared numbering row, each posted in its own durable
// transaction: the race test starts two of them on the same database. A serial the other
// workstation took first is refused by its posting; the movement then gives its reservation up
// and the next serial of the pool is tried.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "ClsItcabeza.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "GrabacionMovimiento.h"
#include "NumeroDelContador.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr)
            << "uso: movedor_de_prueba sqlite|postgres archivo cantidad A|D|campania\n";
        return 2;
    }
    const bool sqlite = args[1] == QLatin1String("sqlite");
    if (!AbroEmpresaDeOtroProceso(sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    clsConexion &cn = *ConexionGestion;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.HistorialSerie = QStringLiteral("S");

    const int cantidad = args[3].toInt();
    // The pool is walked from either end, so that the two workstations meet in the middle
    // and then race for the same serials.
    const bool ascendente = args[4] == QLatin1String("A");
    GrabacionMovimiento::Servicios servicios;
    // The numbering dialog's choice accepted as it comes, taken by the save with its header.
    servicios.PidoNumero = [](const GrabacionMovimiento::Movimiento &m) {
        return NumeroDelContador(m.codigo.tipo, m.sucursal, m.letra, m.codigo.numerador);
    };
    if (args[4] == QLatin1String("campania")) {
        DialogosDePrueba dialogos;
        GrabacionMovimiento::Grabacion::ReanudoPendientes(servicios, QStringLiteral("Puesto"));
        const auto hechas = [&cn] {
            Recordset rst;
            cn.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM ITCABEZA WHERE CODMOV='EN'"),
                             rst, 3, 2);
            return rst.Fields(QStringLiteral("N")).toInt();
        };
        while (hechas() < cantidad) {
            GrabacionMovimiento::Movimiento m;
            m.codigoMovimiento = QStringLiteral("EN");
            m.codigo = MovimientosStock::LeoCodigoMovimiento(m.codigoMovimiento);
            m.emision = QDate(2026, 4, 6);
            m.sucursal = QStringLiteral("0001");
            MovimientosStock::RegItemMovimiento r;
            r.articulo = QStringLiteral("A1");
            r.sentido = QStringLiteral("E");
            r.depositoEntrada = QStringLiteral("01");
            r.unidades = 1;
            r.talles[0] = 1;
            MovimientosStock::ItemsMovimiento items;
            items.TomoRegistro(r);
            GrabacionMovimiento::Grabacion g(servicios);
            ClsItcabeza cabeza;
            if (g.Acepto(m, items, cabeza) != GrabacionMovimiento::Fin::Grabada) {
                QTextStream(stderr) << "no se grabó: " << cn.ErrDescription() << '\n';
                return 7;
            }
        }
        ConstantesInicio::CierroConexiones();
        return 0;
    }
    int grabados = 0;
    while (grabados < cantidad) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT NUMERO FROM NROSERIE WHERE ARTICULO = 'S1' AND DEPOSITO = '01' "
                           "AND FECSALIDA IS NULL ORDER BY NUMERO ") +
                (ascendente ? QStringLiteral("ASC") : QStringLiteral("DESC")),
            {}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        if (rst.Eof()) {
            QTextStream(stderr) << "sin series después de " << grabados << " movimientos\n";
            return 4;
        }
        GrabacionMovimiento::Movimiento m;
        m.codigoMovimiento = QStringLiteral("SA");
        m.codigo = MovimientosStock::LeoCodigoMovimiento(m.codigoMovimiento);
        m.emision = QDate(2026, 4, 6);
        m.sucursal = QStringLiteral("0001");
        MovimientosStock::RegItemMovimiento r;
        r.articulo = QStringLiteral("S1");
        r.sentido = QStringLiteral("S");
        r.depositoSalida = QStringLiteral("01");
        r.unidades = 1;
        r.series[0] = rst.Texto(QStringLiteral("NUMERO")).trimmed();
        MovimientosStock::ItemsMovimiento items;
        items.TomoRegistro(r);
        GrabacionMovimiento::Grabacion g(servicios);
        ClsItcabeza cabeza;
        switch (g.Acepto(m, items, cabeza)) {
        case GrabacionMovimiento::Fin::Grabada:
            ++grabados;
            break;
        case GrabacionMovimiento::Fin::Retenida:
            if (!g.Cancelo(QStringLiteral("Carrera"))) {
                QTextStream(stderr) << "no se liberó " << m.NumeroInterno() << '\n';
                return 5;
            }
            break;
        default:
            QTextStream(stderr) << "detenido en " << grabados << ": " << cn.ErrDescription()
                                << '\n';
            return 6;
        }
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
