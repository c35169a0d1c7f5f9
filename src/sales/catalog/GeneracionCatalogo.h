#pragma once

#include "AjustesCatalogo.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class Recordset;
class clsConexion;

// A message for the companion's users as the generator's table holds it.
struct MensajeCatalogo
{
    QDateTime fecha;
    QString cliente;  // the customer of an individual message, else empty
    QString texto;
    QString destino;  // "T", "C", "V", "D" or "P"
};

// What one generation is asked for besides the settings.
struct PedidoGeneracion
{
    bool clientes = false;
    QString carpetaImagenes; // where the articles' pictures are looked for
    bool incluirBonificacion = false;
    bool conCatalogo = false;
    QStringList entradasListas; // the chosen price lists, "code-name"
    QList<MensajeCatalogo> mensajes;
    int forma = 0;
    QImage imagen;
    EmpresaCatalogo empresa;
    QDate hoy;
};

// The steps of a generation that write the catalog from the generator's settings. Each one
// opens the catalog, makes all its changes in one transaction and closes it: a step that fails
// leaves its tables as they were, and the run stops there.
class GeneracionCatalogo final
{
public:
    // The step's activity text, the progress reached and its maximum.
    using Progreso = std::function<void(const QString &texto, int valor, int maximo)>;

    // The stock bands by brand whose legends installation "BOTP" groups its articles by.
    static void RegistroTablas();

    // The company is read on its connection, the catalog written on its own.
    GeneracionCatalogo(clsConexion &empresa, clsConexion &catalogo, Progreso progreso);

    // The articles offered with their price in the default list (none: no price, and every
    // article), and the prices of every chosen list; the rows written are counted into the
    // settings. Installation "BOTP" first groups its articles by the stock bands of their brand,
    // on the company, as a whole or not at all.
    bool CatalogoProductos(AjustesCatalogo &ajustes, const QString &nmod, const QDate &hoy);
    // The picture of every article of the catalog that has one in the folder (see
    // BuscarImagen); a picture that cannot be read is shown under "Incluyendo Imagen" and fails
    // the step.
    bool CatalogoFotos(const QString &carpetaImagenes, const QDate &hoy);

    // The companion's users (customers, sellers and distributors with a personal password),
    // the customers of the sellers those logins serve, and the links between them; the rows
    // written are counted into the settings.
    bool FichaClientes(bool incluirBonificacion, AjustesCatalogo &ajustes);

    // The settings rows; with the catalog written in this run also the names of its price
    // lists, each entry "code-name" as the window lists them.
    bool Parametros(const AjustesCatalogo &ajustes, const EmpresaCatalogo &empresa,
                    const QDate &hoy, bool conCatalogo, const QStringList &entradasListas);
    // The messages with text, in place of those the catalog held.
    bool Mensajes(const QList<MensajeCatalogo> &mensajes);
    // The background picture and its layout (0 none, 1 centred, 2 tiled, 3 stretched); with
    // layout 0 or no picture the stored picture stays. A failure is shown under "Guardando
    // Imagen".
    bool Imagen(int forma, const QImage &imagen);
    // The compaction; a failure is shown under "Compactando la Base de Datos".
    bool CompactarBase();

    // The steps asked for in order, each only while the ones before succeeded, the compaction
    // last. Only one workstation generates the catalog at a time: while another one is at it
    // the run is refused at once (told under "Generación del Catálogo") and nothing is written.
    bool Genero(AjustesCatalogo &ajustes, const PedidoGeneracion &pedido);

    // The file name of an article's picture in the folder's listing: "A", its picture name
    // (its number when it has none) and the first of ".jpeg", ".jpg", ".bmp", ".gif" found,
    // whatever the case of its letters; empty when there is none. A name that could leave the
    // folder (a separator, a drive, "..") finds nothing.
    // The listing maps each file name, case-folded, to the name as the folder has it.
    static QString BuscarImagen(const QHash<QString, QString> &archivos, const QString &numero,
                                const QString &imagen);

private:
    // Runs the step's writes in one transaction on the open catalog.
    bool enTransaccion(const std::function<bool()> &escrituras);
    void avance(const QString &texto, int valor = 0, int maximo = 0);
    // Installation "BOTP": the articles' grouping from their brand's stock bands.
    bool agrupoPorStock();

    // Each row of the company's query in turn, with the step's activity and progress; false as
    // soon as the catalog refuses one.
    bool porFila(const QString &consulta, const QVariantList &valores, const QString &actividad,
                 const std::function<bool(const Recordset &)> &fila);

    clsConexion &m_empresa;
    clsConexion &m_catalogo;
    Progreso m_progreso;
};
