#include "RutinasDorselPrecios.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <map>
#include <optional>

namespace RutinasDorsel {

namespace {

// A row of the list: its price and discount.
struct FilaDePrecio
{
    double precio = 0;
    double descuento = 0;
};

// The rows of the list for the article that the parties name, each by its party, in one read:
// a posting looks up every line's price, and the customer's row and the general one are mostly
// both wanted.
std::map<QString, FilaDePrecio> filasDePrecio(const QString &articulo, const QStringList &partes,
                                              const QString &lista)
{
    QVariantList valores{articulo, lista};
    QStringList marcas;
    for (const QString &parte : partes) {
        valores << parte;
        marcas << QStringLiteral("?");
    }
    std::map<QString, FilaDePrecio> filas;
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT CLIENTE, PRECIO, DESCTO FROM LISTAS WHERE ARTICULO = ? AND "
                           "LISTA = ? AND CLIENTE IN (") +
                marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
            valores))
        return filas;
    for (; !rst.Eof(); rst.MoveNext())
        // Numbers as the engine gives them: their text has the engine's point, not the
        // regional mark. A party's first row stands, as a read of its row alone would give.
        filas.try_emplace(rst.Texto(QStringLiteral("CLIENTE")).trimmed(),
                          FilaDePrecio{rst.Fields(QStringLiteral("PRECIO")).toDouble(),
                                       rst.Fields(QStringLiteral("DESCTO")).toDouble()});
    return filas;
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
    const QString general = QStringLiteral("0");
    const QString parte = cliente.trimmed();
    // The account holder is read only when the customer's own row is missing and the caller
    // did not give it.
    std::optional<QString> titular;
    if (cuentaDelCliente)
        titular = titularDe(parte, *cuentaDelCliente);
    QStringList partes{parte, general};
    if (titular && !titular->isEmpty())
        partes << *titular;
    std::map<QString, FilaDePrecio> filas = filasDePrecio(art, partes, lis);
    auto fila = filas.find(parte);
    if (fila == filas.end()) {
        if (!titular)
            titular = titularLeido(parte);
        if (!titular->isEmpty()) {
            if (!partes.contains(*titular))
                filas.merge(filasDePrecio(art, {*titular}, lis));
            fila = filas.find(*titular);
        }
    }
    if (fila != filas.end()) {
        if (fila->second.precio != 0) {
            precio = fila->second.precio;
            return;
        }
        descuento = fila->second.descuento;
    }
    const auto delaLista = filas.find(general);
    if (delaLista == filas.end())
        return;
    precio = delaLista->second.precio;
    if (DatosGenerales.NMOD == QLatin1String("VORP"))
        descuento = delaLista->second.descuento;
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
