#include "RutinasDorselPrecios.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <optional>

namespace RutinasDorsel {

namespace {

// The price and discount of one row of the list; false when there is none.
bool filaDePrecio(const QString &articulo, const QString &cliente, const QString &lista,
                  double &precio, double &descuento)
{
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT PRECIO, DESCTO FROM LISTAS WHERE ARTICULO = ? AND CLIENTE = ? "
                           "AND LISTA = ?"),
            {articulo, cliente, lista}))
        return false;
    // Numbers as the engine gives them: their text has the engine's point, not the regional mark.
    precio = rst.Fields(QStringLiteral("PRECIO")).toDouble();
    descuento = rst.Fields(QStringLiteral("DESCTO")).toDouble();
    return true;
}

// The customer that holds the account of a customer, when another one does: its account
// column names another.
QString titularDe(const QString &cliente, const QString &cuenta)
{
    const QString titular = cuenta.trimmed();
    return titular == cliente ? QString() : titular;
}

QString titularLeido(const QString &cliente)
{
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst, QStringLiteral("SELECT NUMCTACTE FROM CLIENTES WHERE NUMERO = ?"), {cliente}))
        return {};
    return titularDe(cliente, rst.Texto(QStringLiteral("NUMCTACTE")));
}

// A list's date of DDMMYYYY digits; nothing when blank.
std::optional<QDate> fechaDeLista(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    return QDate::fromString(texto, QStringLiteral("ddMMyyyy"));
}

} // namespace

void BuscoPrecioLista(const QString &articulo, const QString &cliente, const QString &lista,
                      double &descuento, double &precio,
                      const std::optional<QString> &cuentaDelCliente)
{
    precio = 0;
    const QString art = articulo.trimmed();
    const QString lis = lista.trimmed();
    QString parte = cliente.trimmed();
    double descuentoFila = 0;
    bool fila = filaDePrecio(art, parte, lis, precio, descuentoFila);
    if (!fila) {
        parte = cuentaDelCliente ? titularDe(parte, *cuentaDelCliente) : titularLeido(parte);
        if (!parte.isEmpty())
            fila = filaDePrecio(art, parte, lis, precio, descuentoFila);
    }
    if (fila) {
        if (precio != 0)
            return;
        descuento = descuentoFila;
    }
    if (!filaDePrecio(art, QStringLiteral("0"), lis, precio, descuentoFila)) {
        precio = 0;
        return;
    }
    if (DatosGenerales.NMOD == QLatin1String("VORP"))
        descuento = descuentoFila;
}

bool ControloVigenciaLista(const QString &lista, const QDate &fecha)
{
    const QString titulo = QStringLiteral("Control Vigencia Lista de Precios");
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI201") + lista);
    if (funcion.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Lista de Precios ") + lista +
                             QStringLiteral(" Inexistente."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    const QDate desde = fechaDeLista(funcion.mid(20, 8)).value_or(fecha);
    const QDate hasta = fechaDeLista(funcion.mid(30, 8)).value_or(fecha);
    if (desde > fecha) {
        Dialogos::MsgBox(QStringLiteral("La Lista de Precios ") + lista +
                             QStringLiteral(" aun no Entro en Vigencia."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    if (hasta < fecha) {
        Dialogos::MsgBox(QStringLiteral("La Lista de Precios ") + lista +
                             QStringLiteral(" ya no esta en Vigencia."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    return true;
}

void CargoCurvasTalles(bool talles, int &cantidad, QStringList &curvas)
{
    curvas = QStringList(kMaximoCurvasTalles + 1);
    cantidad = 0;
    if (!talles)
        return;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI191"));
    for (; !rst.Eof(); rst.MoveNext()) {
        if (rst.Texto(QStringLiteral("CLAVE")).mid(10, 1) != QLatin1String("1"))
            continue;
        if (cantidad == kMaximoCurvasTalles) {
            Dialogos::MsgBox(
                QStringLiteral("La cantidad de códigos de talles excede el límite de ") +
                    QString::number(kMaximoCurvasTalles) + QStringLiteral(" elementos."),
                Dialogos::Icono::Informacion, QStringLiteral("Códigos de talles"));
            return;
        }
        curvas[++cantidad] = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100).left(60);
    }
}

int BuscoCurvaTalles(bool talles, const QStringList &curvas, const QString &codigoTalle)
{
    if (!talles)
        return 0;
    const QString funcion = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + codigoTalle.leftJustified(5, QLatin1Char(' '), true) +
        QLatin1Char('1'));
    if (funcion.isEmpty())
        return -1;
    const QString etiquetas = funcion.left(60);
    for (int i = 1; i < curvas.size() && i <= kMaximoCurvasTalles; ++i)
        if (curvas.at(i) == etiquetas)
            return i;
    return -1;
}

} // namespace RutinasDorsel
