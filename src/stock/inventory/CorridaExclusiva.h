#pragma once

#include <QString>

#include <memory>

class CerrojoDeArchivo;
class clsConexion;

// The runs that turn counts into stock and that purge the goods-voucher history work on the same
// rows: only one of them may be under way on a company at a time, whichever workstation starts
// it, and a second one is refused at once instead of waiting. The mark is the company
// database's own, so every workstation sees it, and it goes with the run, also when the program
// that held it ends without a word: on PostgreSQL an advisory lock of the run's session, on
// SQLite (a file every workstation opens on this machine) a lock file beside the database,
// which a process that has gone no longer holds. A session's advisory lock is taken again by the
// same session without a word, so the program also keeps which of its connections hold the mark:
// a second run started from the same workstation is refused as another workstation's is.
namespace CorridaExclusiva {

inline const QString kOcupada =
    QStringLiteral("Otro puesto está ejecutando la generación de diferencias de inventario o la "
                   "depuración de movimientos de stock. Intente nuevamente cuando termine.");

// The runs that exclude one another: their key among the program's advisory locks, the end of
// their lock file's name and what a second one is told.
struct Clase
{
    qint32 clave;
    const char *archivo;
    const QString &ocupada;
};
// The inventory differences and the purge of stock movements ("TMIV" in its bytes).
inline const Clase kStock{0x544D4956, "-corrida.lck", kOcupada};

// Taken when made, before the run's transaction begins; held while it lives.
class Marca final
{
public:
    // Tells the user under the title when another run of the class holds the mark.
    Marca(clsConexion &cn, const QString &titulo, const Clase &clase = kStock);
    ~Marca();
    Marca(const Marca &) = delete;
    Marca &operator=(const Marca &) = delete;

    bool Tomada() const { return m_tomada; }

private:
    clsConexion &m_cn;
    const Clase &m_clase;
    QString m_conexion; // with the class's key, among those of this program holding a mark
    std::unique_ptr<CerrojoDeArchivo> m_archivo;
    bool m_servidor = false;
    bool m_tomada = false;
};

} // namespace CorridaExclusiva
