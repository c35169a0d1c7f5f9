#include "NumerosSerie.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsNroserie.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

namespace NumerosSerie {

namespace {

constexpr int kLargoNumeroSerie = 15;

} // namespace

QString HastaSerie(const QString &hasta)
{
    return RutinasSarvel::HastaConZetas(hasta, kLargoNumeroSerie);
}

QString WhereLista(const QString &desde, const QString &hasta, QVariantList &valores)
{
    return RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NROSERIE.ARTICULO"), desde.trimmed(),
                                            RutinasSarvel::HastaArticulo(hasta), {}, valores);
}

bool Grabo(ClsNroserie &serie, const QString &modo)
{
    clsConexion &cn = Gestion();
    serie.setConexionActiva(cn);
    Transaccion t(cn);
    if (!t.Iniciada())
        return false;
    const bool nuevo = modo == QLatin1String("N");
    const QString diferencias = nuevo ? QString() : serie.Diferencias();
    if (!serie.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")))
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("NS"), modo,
                                  serie.Articulo().trimmed() + serie.NUMERO().trimmed(),
                                  diferencias, QStringLiteral("NROSERIE"));
    return t.commit();
}

bool Elimino(const QString &articulo, const QString &numero, const QString &descripcion,
             const QString &titulo)
{
    clsConexion &cn = Gestion();
    ClsNroserie serie;
    serie.setConexionActiva(cn);
    if (!serie.Leer(articulo, numero, true) || !serie.VerificarEliminacion(articulo, numero, true))
        return false;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Número de Serie ") +
                             numero.trimmed() + QStringLiteral("\r\ndel Articulo ") +
                             articulo.trimmed() + QLatin1Char('\n') + descripcion.trimmed(),
                         Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    Transaccion t(cn);
    if (!t.Iniciada() || !serie.Eliminar(articulo, numero))
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("NS"), QStringLiteral("E"),
                                  articulo.trimmed() + numero.trimmed(), {},
                                  QStringLiteral("NROSERIE"));
    return t.commit();
}

QString TextoAviso(const Depuracion &d)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Desde Artículo: ") + d.articuloDesde.trimmed() + crlf +
           QStringLiteral("Hasta Artículo: ") + RutinasSarvel::HastaArticulo(d.articuloHasta) +
           crlf + QStringLiteral("Desde Serie: ") + d.serieDesde.trimmed() + crlf +
           QStringLiteral("Hasta Serie: ") + HastaSerie(d.serieHasta) + crlf +
           QStringLiteral("Hasta Fecha: ") + d.hasta.toString(QStringLiteral("dd/MM/yyyy"));
}

bool Depuro(const Depuracion &d, const std::function<bool()> &cancelacionPedida)
{
    clsConexion &cn = Gestion();
    const QString articuloHasta = RutinasSarvel::HastaArticulo(d.articuloHasta);
    const QString serieHasta = HastaSerie(d.serieHasta);
    QVariantList valores;
    const QString porArticulo = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("ARTICULO"), d.articuloDesde.trimmed(), articuloHasta, {}, valores);
    const QString porSerie = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("NUMERO"), d.serieDesde.trimmed(), serieHasta, porArticulo, valores);
    const QString porFecha =
        (porArticulo.isEmpty() && porSerie.isEmpty() ? QStringLiteral(" WHERE ")
                                                     : QStringLiteral(" AND ")) +
        QStringLiteral("FECSALIDA <= ? AND COMSALIDA IS NOT NULL AND TRIM(COMSALIDA) <> ''");
    valores << d.hasta;
    Transaccion t(cn);
    bool bien = t.Iniciada() &&
                RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("DELETE FROM NROSERIE") + porArticulo + porSerie + porFecha,
                    valores, cn, QStringLiteral("Depuración Numero de Serie"));
    if (bien)
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("NS"), QStringLiteral("D"),
            d.articuloDesde.trimmed() + QStringLiteral(" - ") + articuloHasta +
                QStringLiteral(" - ") + d.serieDesde.trimmed() + QStringLiteral(" - ") + serieHasta,
            QStringLiteral("Depuracion Numeros Serie"), QStringLiteral("NROSERIE"));
    bien = bien && !(cancelacionPedida && cancelacionPedida());
    bien = bien && t.commit();
    if (!bien)
        t.rollback();
    // Told to whoever watches the purges only once it happened.
    if (bien)
        AvisosDeEventos::Aviso(QStringLiteral("2030105"), TextoAviso(d));
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado.")
                          : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, kTituloDepuracion);
    return bien;
}

} // namespace NumerosSerie
