#include "texts/type_profiles.h"

#include "texts/text_lines.h"

namespace zpti {

constexpr std::array<TypeProfile, kTypeCount> kTypeProfiles = {{
    // E S T J
    {"     Practical and realistic, you prefer to learn the facts and then act on",
     "them. You have a natural head for business and for making anything run well,",
     "and you like organising people and tasks so that work is done on schedule.",
     "You value clear rules, firm plans and promises that are kept, and you",
     "flourish in administration."},
    // E S T P
    {"     Easygoing and practical, you accept life as it comes, making the most of",
     "the moment. You are a realist who trusts your own eyes and hands, and you",
     "enjoy mechanical things, sport and anything you can take apart and rebuild.",
     "You learn by doing rather than by reading, and you are at your best in",
     "hands-on work where you can see the results quickly."},
    // E S F J
    {"     Warm-hearted and cooperative, you care deeply for those around you",
     "and work hard to keep peace among them. Harmony matters a great deal to",
     "you, and you give your best when others value your efforts and say so.",
     "You are loyal, tactful and conscientious, and you enjoy helping in real,",
     "practical ways, so you are likely to thrive in work that centres on people."},
    // E S F P
    {"     Outgoing, easygoing and friendly, you take life as it comes and enjoy each",
     "moment to the full. You love company, fun and doing things with others,",
     "and your good humour tends to make any gathering more lively. You notice what",
     "people need and have a sound, practical sense of how to help them, which",
     "makes you good company in a crisis as well as at a party."},
    // E N T J
    {"     Frank and decisive, you take charge naturally and relish leading",
     "others. You enjoy reasoning things out, and you speak well in public,",
     "stating your case with clarity and force. You are usually well read",
     "and eager to learn more, though now and then you may seem more sure of",
     "yourself than is entirely wise."},
    // E N T P
    {"     Quick, ingenious and good at many things, you make lively company.",
     "You will happily argue either side of a debate purely for the fun of it, and",
     "you are at your most resourceful when a new problem comes along,",
     "although routine tasks soon bore you and you may put them off in favour of",
     "something new that calls on your ingenuity."},
    // E N F J
    {"     Responsive and responsible, you feel a real concern for what others think",
     "and want, and you take care to handle matters with their feelings in mind.",
     "You are sociable and supportive, and people often look to you when any",
     "group needs a leader, and you can guide it through its disagreements", "with tact."},
    // E N F P
    {"     Warm, enthusiastic and imaginative, you can turn your hand to almost",
     "anything that catches your interest, and you are a natural improviser,",
     "finding a way forward on the spot rather than planning every step ahead.",
     "You are quick to offer help to anyone in difficulty, and your energy is",
     "infectious, so others are glad to join in."},
    // I S T J
    {"     You are serious, thorough and steady, and people know that they",
     "can count on you. You earn their trust by hard work and by keeping your",
     "word. You prefer facts to guesses and common sense to idle theory,",
     "and once you have settled on an aim you work towards it step by step, not",
     "easily turned aside by the noise or fuss around you."},
    // I S T P
    {"     You tend to view the world with cool, quiet interest, standing back",
     "a little to see how things actually work. Machines, tools and systems",
     "draw you in, and you like taking a problem apart to find its core.",
     "You are practical and calm in a crisis, and you see no point in putting more",
     "effort into a task than the task really requires."},
    // I S F J
    {"     You are quiet, kind and conscientious, and take your duty to heart.",
     "Friends and colleagues find you loyal and considerate, and you often notice",
     "what the people around you need before they ask. You are patient with detail",
     "and careful with facts, and you will work hard and steadily so that people who",
     "rely on you at home or at work are never let down."},
    // I S F P
    {"     You are gentle, kind and modest, and you can seem quite reserved until you",
     "know people well. You dislike quarrels and prefer to keep the peace,",
     "rather than force your views on anyone. You live in the present, enjoying",
     "what is in front of you, and you are seldom in a rush to take the lead,",
     "yet you are quietly loyal to all those you love."},
    // I N T J
    {"     You are independent and determined, with a mind that is full of new",
     "ideas and the drive to make them happen. You judge plans on their merits and",
     "do not bow to authority for its own sake. Once you take on a task, you",
     "organise it with care and carry it through, whether or not others share your",
     "faith, and you work to exacting standards."},
    // I N T P
    {"     You are quiet and reserved, and at your happiest among ideas.",
     "You enjoy theory for its own sake and always look for the logic behind",
     "things. A good problem can absorb you for hours on end, and you care more",
     "for getting it right than for praise or show. To any puzzle you bring a",
     "sharp, precise and curious mind."},
    // I N F J
    {"     You are thoughtful and persevering, and you hold firmly to your beliefs.",
     "You want your work to mean something, and you care about the common good",
     "as well as the people close to you. Others value and respect your quiet",
     "integrity and your clear sense of purpose. You would far rather lead by",
     "example than by giving orders."},
    // I N F P
    {"     You keep your keenest enthusiasms and loyalties to yourself, but these",
     "run deep and true. You love learning, ideas and language, and you are happiest",
     "when working on projects of your own choosing. You are warm and open",
     "once people know you, though you rarely ask for attention, and you give",
     "yourself wholly to the few causes that truly matter to you."},
}};

void ShowTypeProfile(Console& console, const PoleTotals& totals) {
  const TypeIndex type = ComputeTypeIndex(totals);
  const std::array<char, 7> header = TypeCodeOf(type).DisplayForm();
  console.WriteLineEnd();
  console.WriteText(std::string_view(header.data(), header.size()));
  console.WriteLineEnd();
  console.WriteLineEnd();
  WriteLines(console, kTypeProfiles[type]);
}

}  // namespace zpti
